// The report view's rows follow the height of the small-image list they share, as soon
// as it changes and whether or not anything is painted.

#include "ImageList.h"
#include "QtPrinters.h"
#include "ReportListView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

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
