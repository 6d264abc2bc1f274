// The report view: rows asked for only when shown, columns, the chosen row, the left
// double click; and its rows follow the height of the small-image list they share, as
// soon as it changes and whether or not anything is painted.

#include "ImageList.h"
#include "QtPrinters.h"
#include "ReportListView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A shown view of three columns whose rows tell their index; it notes every row it is
// asked for.
struct NumberedRows {
    explicit NumberedRows(int Count)
    {
        view.SetColumns({{QStringLiteral("ID"), 50}, {QStringLiteral("Name"), 120}, {QStringLiteral("List"), 40}});
        view.OnData = [this](TListItem& Item) {
            asked.append(Item.Index);
            Item.Caption = QString::number(Item.Index);
            Item.SubItems = {QStringLiteral("name %1").arg(Item.Index), QStringLiteral("list %1").arg(Item.Index)};
        };
        view.SetItemCount(Count);
        view.resize(300, 200);
        view.show();
    }
    // Where a user clicks on row Index.
    QPoint RowPoint(int Index) const { return view.visualRect(view.model()->index(Index, 1)).center(); }

    TReportListView view;
    QList<int> asked;
};

TEST(ReportListView, RowsAreAskedForOnlyWhenShown)
{
    NumberedRows rows(1000000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows.view));
    rows.view.grab();
    ASSERT_FALSE(rows.asked.isEmpty());
    EXPECT_LT(*std::max_element(rows.asked.begin(), rows.asked.end()), 100);

    const QAbstractItemModel& model = *rows.view.model();
    EXPECT_EQ(model.data(model.index(500000, 0)), QStringLiteral("500000"));
    EXPECT_EQ(model.data(model.index(500000, 2)), QStringLiteral("list 500000"));
    // Never a row outside the count: handlers index their own arrays with it.
    rows.asked.clear();
    EXPECT_EQ(rows.view.Item(1000000).Caption, QString());
    EXPECT_EQ(rows.view.Item(-1).Caption, QString());
    EXPECT_TRUE(rows.asked.isEmpty());
}

TEST(ReportListView, ColumnsKeepTheirCaptionsAndWidthsWhenTheRowsChange)
{
    NumberedRows rows(10);
    rows.view.SetItemCount(20);
    const QHeaderView& header = *rows.view.header();
    EXPECT_EQ(header.model()->headerData(1, Qt::Horizontal), QStringLiteral("Name"));
    EXPECT_EQ(rows.view.ColumnWidth(0), 50);
    EXPECT_EQ(header.sectionSize(1), 120);
    EXPECT_EQ(rows.view.ColumnWidth(2), 40);

    rows.view.SetColumnCaption(1, QStringLiteral("Имя"));
    rows.view.SetColumnCaption(3, QStringLiteral("none"));
    EXPECT_EQ(header.model()->headerData(1, Qt::Horizontal), QStringLiteral("Имя"));
    EXPECT_EQ(rows.view.ColumnCount(), 3);
    EXPECT_EQ(rows.view.ColumnWidth(3), 0);
}

TEST(ReportListView, OneRowIsChosenByClickKeyOrIndex)
{
    NumberedRows rows(20);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows.view));
    EXPECT_EQ(rows.view.ItemIndex(), -1);

    QTest::mouseClick(rows.view.viewport(), Qt::LeftButton, Qt::NoModifier, rows.RowPoint(2));
    EXPECT_EQ(rows.view.ItemIndex(), 2);
    QTest::keyClick(&rows.view, Qt::Key_Down);
    EXPECT_EQ(rows.view.ItemIndex(), 3);
    rows.view.SetItemIndex(5);
    EXPECT_EQ(rows.view.ItemIndex(), 5);
    EXPECT_EQ(rows.view.selectionModel()->selectedRows().size(), 1);
    QTest::keyClick(&rows.view, Qt::Key_Down);
    EXPECT_EQ(rows.view.ItemIndex(), 6);

    rows.view.SetItemIndex(20);
    EXPECT_EQ(rows.view.ItemIndex(), -1);
    rows.view.SetItemIndex(4);
    rows.view.SetItemIndex(-1);
    EXPECT_EQ(rows.view.ItemIndex(), -1);
}

TEST(ReportListView, OnlyTheLeftButtonsDoubleClickIsReported)
{
    NumberedRows rows(20);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows.view));
    int doubleClicks = 0;
    rows.view.OnDblClick = [&] {
        // The row under the mouse is chosen by then.
        EXPECT_EQ(rows.view.ItemIndex(), 4);
        ++doubleClicks;
    };
    QTest::mouseDClick(rows.view.viewport(), Qt::RightButton, Qt::NoModifier, rows.RowPoint(4));
    QTest::mouseDClick(rows.view.viewport(), Qt::MiddleButton, Qt::NoModifier, rows.RowPoint(4));
    EXPECT_EQ(doubleClicks, 0);
    QTest::mouseDClick(rows.view.viewport(), Qt::LeftButton, Qt::NoModifier, rows.RowPoint(4));
    EXPECT_EQ(doubleClicks, 1);
}

TEST(ReportListView, RowsFollowTheirSharedImageListWithoutBeingPainted)
{
    TImageList images(16);
    TReportListView first, second;
    for (TReportListView* view : {&first, &second}) {
        view->SetColumns({{QStringLiteral("ID"), 50}});
        view->SetItemCount(3);
        view->resize(200, 200);
        view->SetSmallImages(&images);
    }
    const auto rowTwo = [](const TReportListView& view) { return view.visualRect(view.model()->index(2, 0)); };
    EXPECT_EQ(rowTwo(first).top(), 32);

    // Hidden views are never painted: only the announcement lays them out again.
    images.SetHeight(30);
    QCoreApplication::processEvents();
    for (const TReportListView* view : {&first, &second}) {
        EXPECT_EQ(rowTwo(*view).top(), 60);
        EXPECT_EQ(rowTwo(*view).height(), 30);
    }
}

}  // namespace
