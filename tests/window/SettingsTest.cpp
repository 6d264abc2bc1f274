// ScrivelOrvo.ini: read when the main window is created, written when it closes.

#include "WindowTest.h"

#include "FileTraps.h"
#include "GameFileWriter.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <functional>

namespace {

using SettingsTest = WindowTest;

const QByteArray Bom("\xEF\xBB\xBF");

TEST_F(SettingsTest, FirstStartHasEmptyPickersAndCloseWritesTheFourLines)
{
    // With no settings file in the new folder, both pickers start empty.
    auto window = MakeWindow();
    EXPECT_EQ(window->ElemFile->FileName(), QString());
    EXPECT_EQ(window->PathFile->FileName(), QString());

    window->show();
    // Closing is accepted, and the settings are written on the way.
    EXPECT_TRUE(window->close());

    // The mark, the section, both keys with empty values and a blank line, each line ending in CR
    // LF.
    EXPECT_EQ(fixture::ReadFile(SettingsFile()), Bom + "[Options]\r\nElementFile=\r\nPathFile=\r\n\r\n");
    // A missing settings file at start is not reported.
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsTest, TypedPathsAreStoredAtCloseAndShownAtTheNextStart)
{
    {
        auto window = MakeWindow();
        window->show();
        // One path is typed and the other is set directly; both must reach the file.
        QTest::keyClicks(window->ElemFile->Edit(), QStringLiteral("/no such folder/elements.data"));
        window->PathFile->SetFileName(QStringLiteral("/игры/path.data"));
        // The first window is destroyed at the end of this block, before the next one reads what
        // it wrote.
        window->close();
    }
    auto next = MakeWindow();
    // Shown as stored, although neither file exists.
    EXPECT_EQ(next->ElemFile->FileName(), QStringLiteral("/no such folder/elements.data"));
    EXPECT_EQ(next->PathFile->FileName(), QStringLiteral("/игры/path.data"));
}

TEST_F(SettingsTest, OtherSectionsSurviveAndCommentsAndBlankLinesGo)
{
    // No byte-order mark, mixed line ends, names in another case, blanks around keys and values.
    fixture::WriteFile(SettingsFile(),
                       "; written by hand\r\n"
                       "orphan=before any section\r\n"
                       "[General]\r\n"
                       "; a comment\r\n"
                       "  Lang = 2 \r\n"
                       "\r\n"
                       "\r\n"
                       "[options]\n"
                       "  elementfile =  /data/elements.data\t\n"
                       "Extra=1\n"
                       "[Last]\r"
                       "flag");
    // Key names match in any case and values are trimmed: "  elementfile =  /data/elements.data\t"
    // gives "/data/elements.data".
    auto window = MakeWindow();
    EXPECT_EQ(window->ElemFile->FileName(), QStringLiteral("/data/elements.data"));
    // The [options] section has no PathFile key, so that picker is empty.
    EXPECT_EQ(window->PathFile->FileName(), QString());

    window->show();
    window->PathFile->SetFileName(QStringLiteral("/data/path.data"));
    window->close();

    // In the rewritten file, the comment and "orphan" before the first section are gone, as are
    // comments and blank lines. The section keeps its written name "[options]", but its key takes
    // the program's case "ElementFile". Extra stays, and PathFile is added at the end of its
    // section. The lone CR ends "[Last]", "flag" without '=' stays, and a blank line follows each
    // section.
    EXPECT_EQ(fixture::ReadFile(SettingsFile()), Bom +
                                                     "[General]\r\n"
                                                     "Lang=2\r\n"
                                                     "\r\n"
                                                     "[options]\r\n"
                                                     "ElementFile=/data/elements.data\r\n"
                                                     "Extra=1\r\n"
                                                     "PathFile=/data/path.data\r\n"
                                                     "\r\n"
                                                     "[Last]\r\n"
                                                     "flag\r\n"
                                                     "\r\n");
}

TEST_F(SettingsTest, UnreadableSettingsAreReportedAndTheWindowStillWorks)
{
    // Each exists but cannot be read as a file: a folder, a pipe that nobody writes to
    // (opening it would wait for ever), /dev/zero (reading it would never end), a socket.
    const std::pair<const char*, std::function<void(const QString&)>> cases[] = {
        {"folder", [](const QString& name) { ASSERT_TRUE(QDir().mkdir(name)); }},
        {"pipe", fixture::MakeFifo},
        {"/dev/zero", [](const QString& name) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), name)); }},
        {"socket", fixture::MakeSocketFile},
    };
    const fixture::HangGuard guard;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Each case gets its own program folder, so one case's special file does not meet the next
        // case.
        QTemporaryDir programFolder;
        const QString settingsFile = programFolder.filePath(QStringLiteral("ScrivelOrvo.ini"));
        make(settingsFile);
        // Cleared so that each case counts only its own reports.
        errors.texts.clear();

        auto window = MakeWindow(programFolder.path() + QLatin1Char('/'));

        // Exactly one report at creation, naming the file in quotes and ending with a full stop.
        ASSERT_EQ(errors.texts.size(), 1);
        EXPECT_TRUE(errors.texts[0].startsWith("Cannot open file \"" + settingsFile + "\". "))
            << errors.texts[0].toStdString();
        EXPECT_TRUE(errors.texts[0].endsWith(QLatin1Char('.')));
        // The pickers stay empty and drops are still accepted, so the window can still be used.
        EXPECT_EQ(window->ElemFile->FileName(), QString());
        EXPECT_EQ(window->PathFile->FileName(), QString());
        EXPECT_TRUE(window->acceptDrops());

        // Closing reads the file again before it writes: reported once more, and the window closes.
        window->show();
        EXPECT_TRUE(window->close());
        EXPECT_EQ(errors.texts.size(), 2);
    }
}

TEST_F(SettingsTest, AFullDiskAtCloseKeepsTheStoredPaths)
{
    const fixture::SmallFileSystem disk;
    // A small file system that can be filled is needed to make the write fail, and this one must
    // be mounted.
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; the writer's own tests cover the failure";
    const QByteArray stored = Bom + "[Options]\r\nElementFile=/data/elements.data\r\nPathFile=/data/path.data\r\n\r\n";
    // The file is written before the disk is filled, so it exists with known content.
    fixture::WriteFile(disk.Folder() + "ScrivelOrvo.ini", stored);
    disk.Fill();
    auto window = MakeWindow(disk.Folder());
    window->show();
    // A changed path gives the close something new to write.
    window->ElemFile->SetFileName(QStringLiteral("/other/elements.data"));

    EXPECT_TRUE(window->close());

    // The one report is for the write, since reading the stored file at start succeeded.
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].startsWith("Cannot write file \"" + disk.Folder() + "ScrivelOrvo.ini\". "))
        << errors.texts[0].toStdString();
    // The failed write left the stored bytes as they were.
    EXPECT_EQ(fixture::ReadFile(disk.Folder() + "ScrivelOrvo.ini"), stored);
    // Only the filler and the settings file remain: the failed write leaves no other entry in the
    // folder.
    EXPECT_EQ(fixture::FolderEntries(disk.Folder()), (QStringList{".filler", "ScrivelOrvo.ini"}));
    // The next start still finds the paths.
    errors.texts.clear();
    EXPECT_EQ(MakeWindow(disk.Folder())->ElemFile->FileName(), QStringLiteral("/data/elements.data"));
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(SettingsTest, UnwritableSettingsAreReportedAndTheWindowClosesAnyway)
{
    // The program folder does not exist. A settings file that is absent at start is not an error,
    // so nothing is reported yet.
    auto window = MakeWindow(Folder() + QStringLiteral("missing/"));
    EXPECT_TRUE(errors.texts.isEmpty());
    window->show();
    window->ElemFile->SetFileName(QStringLiteral("/data/elements.data"));

    // Close still succeeds, though the write fails.
    EXPECT_TRUE(window->close());

    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains(QStringLiteral("missing/ScrivelOrvo.ini"))) << errors.texts[0].toStdString();
    EXPECT_TRUE(errors.texts[0].endsWith(QLatin1Char('.')));
}

TEST_F(SettingsTest, TypingStopsAt255CharactersButLongerNamesAreKeptWhole)
{
    // A stored name of 300 characters: the slash and 299 of 's'.
    const QString stored = QStringLiteral("/") + QString(299, QLatin1Char('s'));
    fixture::WriteFile(SettingsFile(), "[Options]\r\nElementFile=" + stored.toUtf8() + "\r\n");
    auto window = MakeWindow();
    // Loaded whole although it is longer than typing allows.
    EXPECT_EQ(window->ElemFile->FileName(), stored);

    QLineEdit* elements = window->ElemFile->Edit();
    QTest::keyClick(elements, Qt::Key_End);
    // A character typed at the end of a 300-character name is refused.
    QTest::keyClicks(elements, QStringLiteral("x"));
    EXPECT_EQ(elements->text(), stored);
    // Backspace still works: 300 characters become 299.
    QTest::keyClick(elements, Qt::Key_Backspace);
    EXPECT_EQ(elements->text(), stored.left(299));

    QLineEdit* paths = window->PathFile->Edit();
    // Typing 260 characters into an empty edit keeps the first 255.
    QTest::keyClicks(paths, QString(260, QLatin1Char('p')));
    EXPECT_EQ(paths->text(), QString(255, QLatin1Char('p')));
}

TEST_F(SettingsTest, APasteWithALineBreakIsRefusedWhole)
{
    auto window = MakeWindow();
    window->show();
    QLineEdit* elements = window->ElemFile->Edit();
    elements->setFocus();
    QTest::keyClicks(elements, QStringLiteral("/games/elements.data"));
    // Each of LF, CR and CR LF is tried.
    for (const char* lineBreak : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        // The clipboard text has a line break followed by a key line.
        QGuiApplication::clipboard()->setText(QStringLiteral("x") + lineBreak + QStringLiteral("PathFile=/evil"));
        QTest::keyClick(elements, Qt::Key_V, Qt::ControlModifier);
        // None of the paste goes in, not even the "x" before the break.
        EXPECT_EQ(elements->text(), QStringLiteral("/games/elements.data"));
    }
    window->close();
    // At close the settings file holds the typed name alone and an empty PathFile.
    EXPECT_EQ(fixture::ReadFile(SettingsFile()),
              Bom + "[Options]\r\nElementFile=/games/elements.data\r\nPathFile=\r\n\r\n");
}

TEST_F(SettingsTest, APasteIsCutToFit255CharactersAsTypingIs)
{
    auto window = MakeWindow();
    window->show();
    QLineEdit* paths = window->PathFile->Edit();
    paths->setFocus();
    // 7 + 300 = 307 characters, more than the 255 that fit.
    QGuiApplication::clipboard()->setText(QStringLiteral("/games/") + QString(300, QLatin1Char('p')));

    QTest::keyClick(paths, Qt::Key_V, Qt::ControlModifier);
    // 255 - 7 leaves room for 248 'p'.
    EXPECT_EQ(paths->text(), QStringLiteral("/games/") + QString(248, QLatin1Char('p')));

    // Into the middle of a name: the start of the paste goes in, the rest of the name stays.
    const QString name = QString(250, QLatin1Char('n'));
    // A 250-character name leaves room for 5 characters.
    window->PathFile->SetFileName(name);
    QTest::keyClick(paths, Qt::Key_Home);
    QTest::keyClick(paths, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(paths->text(), QStringLiteral("/game") + name);
    // The cursor ends after the 5 pasted characters.
    EXPECT_EQ(paths->cursorPosition(), 5);

    // Full: nothing of a further paste fits.
    QTest::keyClick(paths, Qt::Key_V, Qt::ControlModifier);
    // At 255 characters there is no room, and the text stays as it was.
    EXPECT_EQ(paths->text(), QStringLiteral("/game") + name);
}

}  // namespace
