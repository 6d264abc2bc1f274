// Where the keyboard focus is when the program's windows open: on the first control
// of each window's tab order; and that a restore from minimised leaves it where it was.

#include "WindowTest.h"

#include "IniFile.h"
#include "WindowStates.h"

#include <QPushButton>
#include <QtTest/QTest>

namespace {

using FocusTest = WindowTest;

TEST_F(FocusTest, TheMainWindowOpensOnTheElementFilePickerWithItsPathUnselected)
{
    {
        TMemIniFile settings(SettingsFile());
        settings.WriteString(QStringLiteral("Options"), QStringLiteral("ElementFile"), QStringLiteral("/data/e.data"));
        settings.UpdateFile();
    }
    const std::unique_ptr<TScrivelMainForm> window = MakeWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    EXPECT_EQ(window->focusWidget(), window->ElemFile->Edit());
    // One key typed does not replace the stored path.
    EXPECT_FALSE(window->ElemFile->Edit()->hasSelectedText());
    // Its tab order goes on to the button and the path picker.
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->GenBut);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->PathFile->Edit());
}

// The user half-types the path file's name, minimises the window and restores it from
// the window system: the focus and the cursor are where they were, and typing goes on there.
TEST_F(FocusTest, ARestoredWindowKeepsTheFocusAndTheCursorWhereTheUserLeftThem)
{
    const std::unique_ptr<TScrivelMainForm> window = MakeWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QLineEdit* const pathEdit = window->PathFile->Edit();
    ASSERT_EQ(window->focusWidget(), pathEdit);
    QTest::keyClicks(pathEdit, QStringLiteral("/data/pah.data"));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(pathEdit, Qt::Key_Left);

    ASSERT_NO_FATAL_FAILURE(MinimiseAndRestore(*window));

    EXPECT_EQ(window->focusWidget(), pathEdit);
    EXPECT_EQ(pathEdit->cursorPosition(), 8);
    QTest::keyClick(window->focusWidget(), 't');
    EXPECT_EQ(pathEdit->text(), QStringLiteral("/data/path.data"));
    EXPECT_EQ(window->ElemFile->Edit()->text(), QString());
}

}  // namespace
