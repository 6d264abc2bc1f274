// The radio group of the dialogs: one choice at a time read and set by index, and
// items either spread over the group or kept in the caller's rows.

#include "QtPrinters.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QList>

#include <gtest/gtest.h>

namespace {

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

}  // namespace
