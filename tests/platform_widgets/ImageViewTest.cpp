// The image view: coordinates, scrolling, selection and its copy, the back-buffer
// hook, mouse and wheel.

#include "ImageView.h"
#include "QtPrinters.h"
#include "ViewMouse.h"

#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every pixel tells where it lies: red = x, green = y (both below 256 here).
QImage PositionImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

// Each test starts with a 300 by 200 view, not shown, holding a 1000 by 800 picture, so both
// scroll ranges are open.
class ImageViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.setGeometry(0, 0, 300, 200);
        view.SetImage(PositionImage(1000, 800));
    }
    TImageView view;
};

TEST_F(ImageViewTest, KeepsThePictureAs24BitRgb)
{
    // The ARGB32 picture comes back as RGB888 with its colours kept.
    EXPECT_EQ(view.Image().format(), QImage::Format_RGB888);
    EXPECT_EQ(view.ImageWidth(), 1000);
    EXPECT_EQ(view.ImageHeight(), 800);
    EXPECT_EQ(view.Image().pixel(123, 45), qRgb(123, 45, 0));
}

TEST_F(ImageViewTest, ScrollPositionIsClampedToTheRangeLeftBesideTheScrollBars)
{
    const QSize client = view.ClientSize();
    // Both bars are needed, and they take their room from the visible area.
    EXPECT_LT(client.width(), 300);
    EXPECT_LT(client.height(), 200);

    view.SetViewX(-5);
    view.SetViewY(-1);
    EXPECT_EQ(view.ViewX(), 0);
    EXPECT_EQ(view.ViewY(), 0);
    view.SetViewX(5000);
    view.SetViewY(5000);
    // The largest scroll position is the picture size less the client size.
    EXPECT_EQ(view.ViewX(), 1000 - client.width());
    EXPECT_EQ(view.ViewY(), 800 - client.height());
    view.SetViewX(150);
    EXPECT_EQ(view.ViewX(), 150);
}

TEST_F(ImageViewTest, AHiddenViewScrollsWithinTheAreaItShowsOnceShown)
{
    // The hidden view's ClientSize already equals the viewport size after show, so the clamped end
    // does not move.
    const QSize hidden = view.ClientSize();
    view.SetViewX(5000);
    const int hiddenEnd = view.ViewX();
    view.show();
    EXPECT_EQ(view.viewport()->size(), hidden);
    view.SetViewX(5000);
    EXPECT_EQ(view.ViewX(), hiddenEnd);
}

TEST_F(ImageViewTest, APictureSmallerThanTheViewDoesNotScroll)
{
    view.SetImage(PositionImage(100, 50));
    // No scroll bars are needed, so the whole 300 by 200 is client area and both positions clamp
    // to 0.
    EXPECT_EQ(view.ClientSize(), QSize(300, 200));
    view.SetViewX(40);
    view.SetViewY(40);
    EXPECT_EQ(view.ViewX(), 0);
    EXPECT_EQ(view.ViewY(), 0);
}

TEST_F(ImageViewTest, CoordinatesFollowScrollPositionAndZoom)
{
    view.SetViewX(150);
    view.SetViewY(70);
    // At zoom 100 a screen x maps to x plus ViewX: 10 + 150 = 160, and back 100 - 150 = -50 for a
    // column left of the view.
    EXPECT_EQ(view.XScr2Bmp(10), 160);
    EXPECT_EQ(view.YScr2Bmp(10), 80);
    EXPECT_EQ(view.XBmp2Scr(160), 10);
    EXPECT_EQ(view.YBmp2Scr(80), 10);
    EXPECT_EQ(view.XBmp2Scr(100), -50);
    EXPECT_EQ(view.XScr2Bmp(-151), -1);

    view.SetZoom(200);
    view.SetViewX(0);
    view.SetViewY(0);
    // At zoom 200 screen values are halved and rounded down: 11 gives 5, and bitmap 5 gives screen
    // 10.
    EXPECT_EQ(view.XScr2Bmp(11), 5);
    EXPECT_EQ(view.YScr2Bmp(20), 10);
    EXPECT_EQ(view.XBmp2Scr(5), 10);
    // Twice the picture to scroll over.
    view.SetViewX(5000);
    EXPECT_EQ(view.ViewX(), 2000 - view.ClientSize().width());
}

TEST_F(ImageViewTest, SelectionIsMadeInViewCoordinatesAndReplacesTheLastOne)
{
    view.SetViewX(100);
    view.SetViewY(50);
    // View corners get the scroll added: (10, 20)-(42, 52) at (100, 50) becomes (110, 70), 32 by
    // 32.
    view.Select(10, 20, 42, 52);
    EXPECT_EQ(view.Selection(), QRect(110, 70, 32, 32));
    // Corners in either order.
    view.Select(60, 40, 20, 30);
    // Corners (60, 40) and (20, 30) are sorted to x 20..60 and y 30..40, then shifted by the
    // scroll.
    EXPECT_EQ(view.Selection(), QRect(120, 80, 40, 10));
    view.Select(5, 5, 5, 30);
    EXPECT_FALSE(view.HasSelection());
}

TEST_F(ImageViewTest, SelectionIsCutAtThePictureOnlyWhenAskedTo)
{
    view.SetImage(PositionImage(100, 50));
    view.Select(90, 40, 120, 60);
    // Uncut, the selection keeps its 30 by 20 past the 100 by 50 picture; cut, it shrinks to 10 by
    // 10, and one wholly outside vanishes.
    EXPECT_EQ(view.Selection(), QRect(90, 40, 30, 20));
    view.SetCutSelectionAtBorders(true);
    view.Select(90, 40, 120, 60);
    EXPECT_EQ(view.Selection(), QRect(90, 40, 10, 10));
    view.Select(150, 10, 180, 20);
    EXPECT_FALSE(view.HasSelection());
}

TEST_F(ImageViewTest, CopyOfTheSelectionHoldsItsPixelsAndNothingBeyondThePicture)
{
    // The target starts as a 3 by 3 monochrome image; the copy replaces both its size and its
    // format.
    QImage target(3, 3, QImage::Format_Mono);
    view.Select(7, 9, 17, 13);
    view.CopySelectionToBitmap(target);
    ASSERT_EQ(target.size(), QSize(10, 4));
    EXPECT_EQ(target.format(), QImage::Format_RGB888);
    EXPECT_EQ(target.pixel(0, 0), qRgb(7, 9, 0));
    // (7, 9)-(17, 13) covers columns 7..16 and rows 9..12, so the far corner is (16, 12).
    EXPECT_EQ(target.pixel(9, 3), qRgb(16, 12, 0));

    // An uncut selection over the right edge copies only what lies inside.
    view.SetViewX(5000);
    // Screen x of column 1000, one past the last, with the view at its clamped end.
    const int right = view.XBmp2Scr(1000);
    view.Select(right - 4, 0, right + 20, 2);
    view.CopySelectionToBitmap(target);
    ASSERT_EQ(target.size(), QSize(4, 2));
    // Only columns 996..999 lie inside, so pixel (3, 1) is column 999: red 999 % 256 = 231, blue 3
    // * 16 = 48.
    EXPECT_EQ(target.pixel(3, 1), qRgb(999 % 256, 1, 48));

    // A selection wholly right of the picture yields a null image, as does no selection at all.
    view.Select(right + 1, 0, right + 20, 2);
    view.CopySelectionToBitmap(target);
    EXPECT_TRUE(target.isNull());
    view.Deselect();
    view.CopySelectionToBitmap(target);
    EXPECT_TRUE(target.isNull());
}

TEST_F(ImageViewTest, BackBufferShowsTheScrolledPictureWithTheHookDrawnOverIt)
{
    view.SetViewX(30);
    view.SetViewY(20);
    // The hook paints in client coordinates over the scrolled picture already in the buffer.
    view.OnDrawBackBuffer = [](QPainter& canvas) {
        canvas.setPen(Qt::yellow);
        canvas.drawPoint(5, 6);
    };
    const QImage buffer = view.BackBuffer();
    EXPECT_EQ(buffer.size(), view.ClientSize());
    // Buffer (0, 0) shows picture (30, 20); the hook's point at (5, 6) covers picture (35, 26),
    // which the image itself keeps.
    EXPECT_EQ(buffer.pixel(0, 0), qRgb(30, 20, 0));
    EXPECT_EQ(buffer.pixel(5, 6), QColor(Qt::yellow).rgb());
    EXPECT_EQ(view.Image().pixel(35, 26), qRgb(35, 26, 0));
}

TEST_F(ImageViewTest, BackBufferShowsTheBackgroundBesideASmallPicture)
{
    view.SetImage(PositionImage(100, 50));
    view.SetBackground(QColor(1, 2, 3));
    const QImage buffer = view.BackBuffer();
    EXPECT_EQ(buffer.pixel(99, 49), qRgb(99, 49, 0));
    // Column 100 and row 50 lie just past the 100 by 50 picture and get the background colour.
    EXPECT_EQ(buffer.pixel(100, 10), qRgb(1, 2, 3));
    EXPECT_EQ(buffer.pixel(10, 50), qRgb(1, 2, 3));
}

TEST_F(ImageViewTest, RepaintsKeepTheBackBufferUntilRefreshScrollOrResize)
{
    int drawn = 0;
    view.OnDrawBackBuffer = [&drawn](QPainter& canvas) {
        ++drawn;
        canvas.setPen(Qt::yellow);
        canvas.drawPoint(5, 6);
    };
    view.Select(10, 10, 50, 50);
    const auto shown = [this] { return view.viewport()->grab().toImage(); };
    EXPECT_EQ(shown().pixel(5, 6), QColor(Qt::yellow).rgb());
    // As with each step of the running selection outline: the kept buffer is shown.
    EXPECT_EQ(shown().pixel(60, 0), qRgb(60, 0, 0));
    // Two grabs with a selection drawn cost one hook call, since the buffer is kept.
    EXPECT_EQ(drawn, 1);

    // Refresh, a scroll and a resize each redraw the buffer once, counting 2, 3 and 4.
    view.Refresh();
    shown();
    EXPECT_EQ(drawn, 2);
    view.SetViewX(30);
    EXPECT_EQ(shown().pixel(0, 0), qRgb(30, 0, 0));
    EXPECT_EQ(drawn, 3);
    view.resize(400, 300);
    // Screen (350, 250) at ViewX 30 is picture (380, 250): red 380 % 256 = 124, blue 16 for the x
    // past 255.
    EXPECT_EQ(shown().pixel(350, 250), qRgb((30 + 350) % 256, 250, 16));
    EXPECT_EQ(drawn, 4);
}

TEST_F(ImageViewTest, MousePressesReportViewCoordinatesAndDraggingScrolls)
{
    view.show();
    std::vector<std::tuple<Qt::MouseButton, Qt::KeyboardModifiers, int, int>> presses;
    int doubleClicks = 0;
    view.OnMouseDown = [&](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        presses.emplace_back(button, shift, x, y);
    };
    view.OnDblClick = [&] {
        // The press of the double-click arrives first.
        EXPECT_EQ(presses.size(), 3u);
        ++doubleClicks;
    };
    PressAt(view, {12, 34}, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(presses.size(), 1u);
    // At scroll 0 the press reports its own position along with button and modifiers.
    EXPECT_EQ(presses[0], std::make_tuple(Qt::RightButton, Qt::KeyboardModifiers(Qt::ShiftModifier), 12, 34));

    DoubleClickAt(view, {40, 50});
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(std::get<2>(presses.back()), 40);

    view.SetViewX(100);
    view.SetViewY(100);
    // Dragging from (100, 100) to (60, 70) moves the view the opposite way, by 40 and 30; after
    // release a move no longer scrolls.
    SendMouse(view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, {60, 70}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(view.ViewX(), 140);
    EXPECT_EQ(view.ViewY(), 130);
    SendMouse(view, QEvent::MouseButtonRelease, {60, 70}, Qt::LeftButton, Qt::NoButton);
    SendMouse(view, QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.ViewX(), 140);
}

TEST_F(ImageViewTest, CtrlWheelAsksTheZoomHandlersAndPlainWheelScrolls)
{
    view.show();
    std::vector<double> proposed;
    WheelAt(view, {50, 50}, 1, Qt::ControlModifier);
    // Without a handler, Ctrl with one wheel step up zooms 100 to 125.
    EXPECT_DOUBLE_EQ(view.Zoom(), 125.0);

    view.OnZoomOut = [&](double& newZoom) {
        proposed.push_back(newZoom);
        newZoom = 50;
    };
    WheelAt(view, {50, 50}, -1, Qt::ControlModifier);
    ASSERT_EQ(proposed.size(), 1u);
    // The handler gets the proposed zoom, 100 from 125, and may replace it; its 50 is taken.
    EXPECT_DOUBLE_EQ(proposed[0], 100.0);
    EXPECT_DOUBLE_EQ(view.Zoom(), 50.0);

    view.SetZoom(100);
    WheelAt(view, {50, 50}, -1, Qt::NoModifier);
    // A plain wheel step down scrolls down and leaves the zoom alone.
    EXPECT_DOUBLE_EQ(view.Zoom(), 100.0);
    EXPECT_GT(view.ViewY(), 0);
}

}  // namespace
