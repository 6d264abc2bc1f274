// The radio group of the dialogs: one choice at a time read and set by index, items
// either spread over the group or kept in the caller's rows, and the keyboard as on
// Windows: one tab stop on the chosen item, arrows that move the choice.

#include "QtPrinters.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Shown and active, as the user meets a window: the keys go where its focus is.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(RadioGroup, AnIndexOutsideTheItemsClearsTheChoice)
{
    TRadioGroup group(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")}, nullptr);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    group.SetItemIndex(2);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(0);
    EXPECT_EQ(group.ItemIndex(), 0);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    // Still one choice at a time once chosen again.
    group.Item(0)->click();
    group.Item(1)->click();
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_FALSE(group.Item(0)->isChecked());
}

TEST(RadioGroup, OnlyAUserClickReportsTheItem)
{
    TRadioGroup group(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")}, nullptr);
    QList<int> clicked;
    QObject::connect(&group, &TRadioGroup::ItemClicked, [&clicked](int index) { clicked.append(index); });
    group.SetItemIndex(1);
    group.Item(0)->click();
    EXPECT_EQ(clicked, QList<int>{0});
}

TEST(RadioGroup, ItemsSpreadWithTheGroupUnlessTheCallerPlacedThem)
{
    const QStringList items = {QStringLiteral("a"), QStringLiteral("b")};
    TRadioGroup spread(QStringLiteral("g"), items, nullptr);
    spread.setGeometry(0, 0, 200, 60);
    spread.show();
    const QRect firstSpread = spread.Item(0)->geometry();
    spread.resize(300, 90);
    EXPECT_GT(spread.Item(1)->geometry().top(), firstSpread.top() + firstSpread.height());
    EXPECT_EQ(spread.Item(0)->width(), 290);

    TRadioGroup placed(QStringLiteral("g"), items, nullptr);
    placed.setObjectName(QStringLiteral("Scope"));
    placed.NameItems();
    placed.setGeometry(0, 0, 200, 50);
    placed.PlaceItems([](int index) { return QRect(8, 15 + 16 * index, 150, 16); });
    placed.show();
    placed.resize(300, 90);
    EXPECT_EQ(placed.Item(1)->geometry(), QRect(8, 31, 150, 16));
    EXPECT_EQ(placed.Item(1)->objectName(), QStringLiteral("ScopeItem1"));
}

// A window with an edit before the group and one after it, as in a dialog.
class RadioKeysTest : public testing::Test {
protected:
    RadioKeysTest()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        QObject::connect(group, &TRadioGroup::ItemClicked, [this](int index) { clicked.append(index); });
        ShowActive(window);
    }

    // Presses Key on the focused control and returns the control focused then.
    QWidget* Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.focusWidget(), key, modifiers);
        return window.focusWidget();
    }

    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    TRadioGroup* group =
        new TRadioGroup(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, &window);
    QLineEdit* after = new QLineEdit(&window);
    QList<int> clicked;
};

TEST_F(RadioKeysTest, TabAndShiftTabEnterOnTheChosenItemAndLeaveAfterIt)
{
    // -1: none chosen, the first item is the way in.
    for (const int chosen : {-1, 0, 2}) {
        SCOPED_TRACE(chosen);
        group->SetItemIndex(chosen);
        QAbstractButton* entry = group->Item(chosen < 0 ? 0 : chosen);

        before->setFocus();
        EXPECT_EQ(Press(Qt::Key_Tab), entry);
        EXPECT_EQ(Press(Qt::Key_Tab), after);
        EXPECT_EQ(Press(Qt::Key_Tab, Qt::ShiftModifier), entry);
        EXPECT_EQ(Press(Qt::Key_Tab, Qt::ShiftModifier), before);

        // Coming in changed no choice, and Space on the chosen item changes none.
        EXPECT_EQ(group->ItemIndex(), chosen);
        if (chosen >= 0) {
            entry->setFocus();
            Press(Qt::Key_Space);
            EXPECT_EQ(group->ItemIndex(), chosen);
        }
    }
}

TEST_F(RadioKeysTest, ArrowsMoveTheChoiceAndTheFocusRoundTheGroup)
{
    group->SetItemIndex(0);
    group->Item(0)->setFocus();
    struct Step {
        Qt::Key key;
        int item;
    };
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 0},
                          {Qt::Key_Up, 2},   {Qt::Key_Left, 1},  {Qt::Key_Up, 0}};
    QList<int> expectedClicks;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to item " << step.item);
        EXPECT_EQ(Press(step.key), group->Item(step.item));
        EXPECT_EQ(group->ItemIndex(), step.item);
        expectedClicks.append(step.item);
    }
    // Each move is reported as the user's choice.
    EXPECT_EQ(clicked, expectedClicks);

    // The tab stop went along: Tab from before the group comes to the new choice.
    group->SetItemIndex(2);
    before->setFocus();
    EXPECT_EQ(Press(Qt::Key_Tab), group->Item(2));
}

TEST_F(RadioKeysTest, ADisabledItemIsPassedOverByArrowsAndTab)
{
    group->Item(1)->setEnabled(false);
    group->SetItemIndex(0);
    group->Item(0)->setFocus();
    EXPECT_EQ(Press(Qt::Key_Down), group->Item(2));
    EXPECT_EQ(Press(Qt::Key_Up), group->Item(0));

    // The chosen item disabled: the group is entered on the first it can take.
    group->SetItemIndex(1);
    before->setFocus();
    EXPECT_EQ(Press(Qt::Key_Tab), group->Item(0));
    EXPECT_EQ(group->ItemIndex(), 1);
}

TEST(RadioButtons, LooseButtonsJoinedAreOneGroupForTheKeyboard)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    layout->addWidget(before);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons.append(new QRadioButton(&window));
        layout->addWidget(buttons.last());
    }
    auto* after = new QLineEdit(&window);
    layout->addWidget(after);
    JoinAsRadioGroup(buttons, &window);
    buttons[1]->setChecked(true);
    ShowActive(window);

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), buttons[1]);
    QTest::keyClick(buttons[1], Qt::Key_Down);
    EXPECT_EQ(window.focusWidget(), buttons[2]);
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
    QTest::keyClick(buttons[2], Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget(), buttons[2]);
}

}  // namespace
