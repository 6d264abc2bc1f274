// A generation started with the generate button of the real window.

#include "WindowTest.h"

#include "GameFileWriter.h"
#include "SystemErrorText.h"

#include <QPushButton>
#include <QtTest/QTest>

namespace {

// Each test writes a version-160 elements file whose list 4 holds two items with ID 12345 and path
// ID 7, and a path file that maps 7 to icons\Sword.DDS; the second item is the duplicate the
// message reports.
class GenerateTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The temporary folder must exist before the fixture files are written into it.
        ASSERT_TRUE(data.isValid());
        elements = data.path() + QStringLiteral("/elements.data");
        paths = data.path() + QStringLiteral("/path.data");
        fixture::List weapons;
        weapons.items = {{12345, QStringLiteral("^ff0000Red Sword"), 7, {}}, {12345, QStringLiteral("Again"), 7, {}}};
        fixture::WriteFile(elements, fixture::ElementFile(fixture::Version160, {{4, weapons}}));
        fixture::WriteFile(paths, fixture::PathFile(1, {{7, "icons\\Sword.DDS", {}}}));
    }

    // The window with both pickers filled; its messages also note whether GenBut was enabled.
    std::unique_ptr<TScrivelMainForm> MakeFilledWindow(const QString& programFolder)
    {
        // The sink reads GenBut through shown, which is set before the window can show any
        // message, so it records the button's state at the moment each message appears.
        auto window = std::make_unique<TScrivelMainForm>(programFolder, [this](const QString& text) {
            messages.texts.append(text);
            enabledDuringMessage.push_back(shown->GenBut->isEnabled());
        });
        shown = window.get();
        window->ElemFile->SetFileName(elements);
        window->PathFile->SetFileName(paths);
        window->show();
        return window;
    }

    QTemporaryDir data;
    QString elements;
    QString paths;
    TScrivelMainForm* shown = nullptr;
    std::vector<bool> enabledDuringMessage;
};

TEST_F(GenerateTest, ClickingGenButWritesItemsExtIntoTheProgramFolder)
{
    auto window = MakeFilledWindow(Folder());

    QTest::mouseClick(window->GenBut, Qt::LeftButton);

    // The colour code ^ff0000 becomes a font tag, the icon path comes out lower-cased with its
    // folder dropped, and the list number 4 ends the line; the duplicate ID is written only once.
    EXPECT_EQ(fixture::ReadFile(Folder() + QStringLiteral("items_ext.txt")),
              QByteArray("12345|<font color=#ff0000>Red Sword</font>|sword.dds|4\r\n"));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Файл сохранен в папке ") + Folder() +
                                          QStringLiteral("\r\nПропущено дабл ID: 1\r\n12345 - Again (4 list)")});
    // Disabled while its message is open, enabled once the run is over.
    EXPECT_EQ(enabledDuringMessage, std::vector<bool>{false});
    EXPECT_TRUE(window->GenBut->isEnabled());
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(GenerateTest, EnterAndKeypadEnterOnTheFocusedGenButRunIt)
{
    auto window = MakeFilledWindow(Folder());
    // The first pass presses Return, the second Enter with the keypad modifier: two runs, two
    // messages.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        window->GenBut->setFocus();
        QTest::keyClick(window->GenBut, modifiers ? Qt::Key_Enter : Qt::Key_Return, modifiers);
    }
    EXPECT_EQ(messages.texts.size(), 2);

    // Enter in a picker runs nothing.
    window->PathFile->setFocus();
    QTest::keyClick(window->PathFile->Edit(), Qt::Key_Return);
    // Still two: Return in the picker started no run.
    EXPECT_EQ(messages.texts.size(), 2);
}

TEST_F(GenerateTest, AfterARunTheFocusIsBackOnGenButAndTheNextKeyLeavesThePathsAlone)
{
    auto window = MakeFilledWindow(Folder());
    window->GenBut->setFocus();

    // Space on the focused button clicks it.
    QTest::keyClick(window->GenBut, Qt::Key_Space);
    ASSERT_EQ(messages.texts.size(), 1);

    EXPECT_EQ(window->focusWidget(), window->GenBut);
    // A key typed after the run goes to the button, so neither picker's text changes.
    QTest::keyClicks(window->focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(window->PathFile->FileName(), paths);
    EXPECT_EQ(window->ElemFile->FileName(), elements);
}

TEST_F(GenerateTest, TheRunUsesThePickersTextsAsTheyStand)
{
    auto window = MakeFilledWindow(Folder());
    // The trailing space is kept, so no file by that name exists; the message is that name, space
    // included, then " не найден", hence the two spaces.
    window->ElemFile->SetFileName(elements + QLatin1Char(' '));

    QTest::mouseClick(window->GenBut, Qt::LeftButton);

    EXPECT_EQ(messages.texts, QStringList{elements + QStringLiteral("  не найден")});
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("items_ext.txt")));
}

TEST_F(GenerateTest, AFailedRunReachesTheErrorReportAndTheButtonIsEnabledAgain)
{
    // items_ext.txt cannot be created in a folder that does not exist.
    const QString missing = Folder() + QStringLiteral("missing/");
    auto window = MakeFilledWindow(missing);
    // The button is enabled again before the error is shown.
    std::vector<bool> enabledDuringError;
    // Replaces the error sink so that the button's state at the moment of the error is recorded
    // too.
    Application()->SetErrorSink([&](const QString& text) {
        errors.texts.append(text);
        enabledDuringError.push_back(window->GenBut->isEnabled());
    });

    QTest::mouseClick(window->GenBut, Qt::LeftButton);

    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(enabledDuringError, std::vector<bool>{true});
    ASSERT_EQ(errors.texts.size(), 1);
    // ENOENT because the folder missing/ does not exist; the reason is the system's text in the
    // user's language, as SystemErrorText gives it.
    EXPECT_EQ(errors.texts[0],
              QStringLiteral("Cannot create file \"%1items_ext.txt\". %2.").arg(missing, SystemErrorText(ENOENT)));
    EXPECT_TRUE(window->GenBut->isEnabled());
    EXPECT_EQ(window->focusWidget(), window->GenBut);
    EXPECT_TRUE(window->isVisible());

    // The button works again: a second press runs and fails the same way.
    QTest::mouseClick(window->GenBut, Qt::LeftButton);
    // The second failure adds a second error, and still no message.
    EXPECT_EQ(errors.texts.size(), 2);
}

}  // namespace
