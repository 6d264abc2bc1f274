// Files dropped on the main window: the first local file goes to one picker.

#include "WindowTest.h"

#include "GameFileWriter.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// Each test starts with a fresh window whose pickers hold placeholder names, so a test can tell
// which picker a drop reached and which one kept its text.
class DropTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window = MakeWindow();
        ResetPickers();
    }

    void ResetPickers()
    {
        window->ElemFile->SetFileName(QStringLiteral("old elements"));
        window->PathFile->SetFileName(QStringLiteral("old path"));
    }

    void Drop(const QList<QUrl>& urls)
    {
        // The drag-enter goes first and the drop second, as in a real drag; both share the same
        // mime data and point.
        QMimeData data;
        data.setUrls(urls);
        const QPoint over(300, 60);
        QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
    }
    void Drop(const QString& fileName) { Drop({QUrl::fromLocalFile(fileName)}); }

    std::unique_ptr<TScrivelMainForm> window;
};

// One dropped name and whether it should land in the path picker rather than the element picker.
struct DropCase {
    const char* dropped;
    bool toPathFile;
};

TEST_F(DropTest, TheLowerCasedPathDecidesThePicker)
{
    // Upper-case PATH.DATA, a .bak suffix and a folder named "Path.Data backup" all reach the path
    // picker, so the match is on the lower-cased name anywhere in it; "pathdata" without the dot
    // does not.
    const DropCase cases[] = {
        {"/games/PATH.DATA", true},
        {"/games/path.data.bak", true},
        {"/games/Path.Data backup/elements.data", true},
        {"/games/elements.data", false},
        {"/games/pathdata", false},
        {"/games/icons/", false},  // a folder is taken like a file
    };
    for (const DropCase& drop : cases) {
        SCOPED_TRACE(drop.dropped);
        // Reset on every case, so a name left by the previous case cannot make this one pass.
        ResetPickers();
        const QString name = QString::fromUtf8(drop.dropped);
        Drop(name);
        EXPECT_EQ(window->PathFile->FileName(), drop.toPathFile ? name : QStringLiteral("old path"));
        EXPECT_EQ(window->ElemFile->FileName(), drop.toPathFile ? QStringLiteral("old elements") : name);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(DropTest, OnlyTheFirstLocalFileOfADropIsTaken)
{
    // The remote URL comes first and is skipped; elements.data is the first local file, so
    // path.data after it is ignored.
    Drop({QUrl(QStringLiteral("https://example.org/path.data")),
          QUrl::fromLocalFile(QStringLiteral("/games/elements.data")),
          QUrl::fromLocalFile(QStringLiteral("/games/path.data"))});
    EXPECT_EQ(window->ElemFile->FileName(), QStringLiteral("/games/elements.data"));
    EXPECT_EQ(window->PathFile->FileName(), QStringLiteral("old path"));
}

TEST_F(DropTest, ALongNameArrivesCutTo256Characters)
{
    // 7 + 300 = 307 characters, of which the picker gets the first 256.
    const QString name = QStringLiteral("/games/") + QString(300, QLatin1Char('e'));
    Drop(name);
    EXPECT_EQ(window->ElemFile->FileName(), name.left(256));

    // The cut comes before the test: "path.data" beyond character 256 does not count.
    const QString deep = QStringLiteral("/") + QString(250, QLatin1Char('d')) + QStringLiteral("/path.data");
    // Character 252 is the "/", so the first 256 characters end in "/path" without ".data" and the
    // name goes to the element picker.
    Drop(deep);
    EXPECT_EQ(window->ElemFile->FileName(), deep.left(256));
    EXPECT_EQ(window->PathFile->FileName(), QStringLiteral("old path"));
}

TEST_F(DropTest, ADropIsAlwaysTakenAsACopy)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/games/elements.data"))});
    const QPoint over(300, 60);
    // Shift makes a source that allows both propose a move.
    QDragEnterEvent enter(over, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Checks that Qt really proposes a move here, so that the window's switch to copy is what the
    // next lines test.
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The window replaces the proposed move with a copy and accepts.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    QDropEvent drop(over, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(window->ElemFile->FileName(), QStringLiteral("/games/elements.data"));

    // A source that can only move is refused.
    QDragEnterEvent moveOnly(over, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());
}

// A line break in the settings file would start a line of its own, read at the next
// start as another key: such a name is refused, and the pickers keep their text.
TEST_F(DropTest, ANameWithALineBreakIsRefusedAndNeverReachesTheSettingsFile)
{
    for (const char* lineBreak : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        // Cleared on each pass, so each name must give exactly one message of its own.
        errors.texts.clear();
        // The text after the line break is shaped like a second settings key.
        Drop(QStringLiteral("/tmp/x") + lineBreak + QStringLiteral("PathFile=/tmp/evil/p.dat"));
        EXPECT_EQ(errors.texts, QStringList{QStringLiteral("Invalid file name.")});
        EXPECT_EQ(window->ElemFile->FileName(), QStringLiteral("old elements"));
        EXPECT_EQ(window->PathFile->FileName(), QStringLiteral("old path"));
    }
    errors.texts.clear();
    // The settings file is read after the window closed: a UTF-8 byte order mark, then the section
    // with CRLF line ends, holding only the placeholder texts and nothing from the refused names.
    window->show();
    window->close();
    EXPECT_EQ(fixture::ReadFile(SettingsFile()),
              QByteArray("\xEF\xBB\xBF[Options]\r\nElementFile=old elements\r\nPathFile=old path\r\n\r\n"));
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(DropTest, TheEditsLeaveDropsToTheWindow)
{
    // Drops reach the window's handler only because the line edits do not take them first.
    EXPECT_TRUE(window->acceptDrops());
    EXPECT_FALSE(window->ElemFile->Edit()->acceptDrops());
    EXPECT_FALSE(window->PathFile->Edit()->acceptDrops());
}

}  // namespace
