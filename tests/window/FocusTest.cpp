// Where the keyboard focus is when the program's windows open: on the first control
// of each window's tab order.

#include "WindowTest.h"

#include "IniFile.h"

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

}  // namespace
