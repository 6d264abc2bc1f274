/*
 * Shows a picture, converted to 24-bit RGB, in a scroll area at a zoom given in percent, with an
 * optional selection rectangle kept in image coordinates. Scroll bar ranges come from ClientSize
 * and ContentSize, which are computed rather than read from the viewport. UpdateScrollBars must
 * run before a scroll value is set, so that the value is clamped to the current range. Painting
 * goes through a cached back buffer: Refresh marks it stale, and paintEvent rebuilds it only then
 * or when the client size differs, then draws the selection outline over it. A timer moves the
 * outline's dashes while animation is on, the view is visible and a selection exists.
 */
#include "ImageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Zoom range in percent: from one image pixel per hundred view pixels up to 64 view pixels per
// image pixel.
constexpr double MinZoom = 1.0;
constexpr double MaxZoom = 6400.0;
constexpr double WheelZoomFactor = 1.25;
// The outline's dashes move one pixel per tick. Each dash and each gap is OutlineDash pixels long.
constexpr int OutlineTickMs = 120;
constexpr int OutlineDash = 4;

// Coordinates far outside the picture still map to some int instead of overflowing.
int ToInt(double value)
{
    // Flooring rather than truncating keeps negative values consistent: -0.5 becomes -1, not 0, so
    // points left of the picture never map onto its first column.
    return static_cast<int>(std::clamp(std::floor(value), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

// The background starts as the palette's window colour.
TImageView::TImageView(QWidget* Parent) : QAbstractScrollArea(Parent), background_(palette().color(QPalette::Window))
{
    setFrameShape(QFrame::NoFrame);
    // Every paint fills the whole viewport itself, so Qt does not need to clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    outlineTimer_.setInterval(OutlineTickMs);
    connect(&outlineTimer_, &QTimer::timeout, this, [this] {
        // The phase runs 0 to 7 for a dash length of 4, one dash and gap period, so the pattern
        // wraps without a jump.
        outlinePhase_ = (outlinePhase_ + 1) % (2 * OutlineDash);
        viewport()->update();
    });
    // An empty picture gives zero ranges and hidden bars from the start.
    UpdateScrollBars();
}

void TImageView::SetImage(const QImage& Picture)
{
    image_ = Picture.convertToFormat(QImage::Format_RGB888);
    selection_ = QRect();
    // Ranges are set for the new picture before the values are reset, so the reset is not clamped
    // against the old range.
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // The selection was just dropped, so this stops the timer.
    UpdateOutlineTimer();
    Refresh();
}

void TImageView::SetZoom(double Percent)
{
    // Also rejects NaN, since any comparison with NaN is false.
    if (!(Percent > 0))
        return;
    zoom_ = std::clamp(Percent, MinZoom, MaxZoom);
    UpdateScrollBars();
    Refresh();
}

int TImageView::ViewX() const
{
    return horizontalScrollBar()->value();
}

int TImageView::ViewY() const
{
    return verticalScrollBar()->value();
}

void TImageView::SetViewX(int X)
{
    // The range is brought up to date first, even while hidden, so setValue clamps to the current
    // zoom and size. A changed value calls scrollContentsBy, which repaints.
    UpdateScrollBars();
    horizontalScrollBar()->setValue(X);
}

void TImageView::SetViewY(int Y)
{
    UpdateScrollBars();
    verticalScrollBar()->setValue(Y);
}

int TImageView::XScr2Bmp(int X) const
{
    // Example: zoom 200, ViewX 50, X 10 gives (10 + 50) * 100 / 200 = 30.
    return ToInt((double(X) + ViewX()) * 100.0 / zoom_);
}

int TImageView::YScr2Bmp(int Y) const
{
    return ToInt((double(Y) + ViewY()) * 100.0 / zoom_);
}

int TImageView::XBmp2Scr(int X) const
{
    // The inverse, rounded to the nearest pixel: X 30 at zoom 200 with ViewX 50 gives 60.5 - 50 =
    // 10.5, floored to 10.
    return ToInt(double(X) * zoom_ / 100.0 + 0.5 - ViewX());
}

int TImageView::YBmp2Scr(int Y) const
{
    return ToInt(double(Y) * zoom_ / 100.0 + 0.5 - ViewY());
}

void TImageView::Select(int X1, int Y1, int X2, int Y2)
{
    const int left = XScr2Bmp(std::min(X1, X2));
    const int right = XScr2Bmp(std::max(X1, X2));
    const int top = YScr2Bmp(std::min(Y1, Y2));
    const int bottom = YScr2Bmp(std::max(Y1, Y2));
    // Example at zoom 200, unscrolled: view points (10,10) and (30,20) give image edges 5, 15, 5,
    // 10, so the selection is QRect((5,5),(14,9)), 10 by 5 pixels. The two-point QRect is
    // inclusive, hence the - 1.
    selection_ = right > left && bottom > top ? QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) : QRect();
    if (cutAtBorders_)
        selection_ = selection_.intersected(image_.rect());
    UpdateOutlineTimer();
    Refresh();
}

void TImageView::Deselect()
{
    selection_ = QRect();
    UpdateOutlineTimer();
    Refresh();
}

void TImageView::CopySelectionToBitmap(QImage& Target) const
{
    // Without cutting at the borders, the selection may reach past the picture; the intersection
    // drops those pixels.
    const QRect inside = selection_.intersected(image_.rect());
    // QImage::copy of a null rectangle would copy the whole picture.
    Target = inside.isEmpty() ? QImage() : image_.copy(inside);
}

void TImageView::SetAnimatedSelection(bool Animated)
{
    animated_ = Animated;
    UpdateOutlineTimer();
}

void TImageView::SetBackground(const QColor& Colour)
{
    background_ = Colour;
    Refresh();
}

QSize TImageView::ContentSize() const
{
    const double scale = zoom_ / 100.0;
    // Rounded to the nearest pixel: a 3-pixel-wide picture at zoom 150 gives 4.5 + 0.5, which is
    // 5.
    return {ToInt(image_.width() * scale + 0.5), ToInt(image_.height() * scale + 0.5)};
}

QSize TImageView::ClientSize() const
{
    // Worked out here rather than read from the viewport: a view that was never shown
    // has not laid out its viewport yet, and scrolling must work hidden as well.
    const QSize area = contentsRect().size();
    const QSize content = ContentSize();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    bool needHorizontal = content.width() > area.width();
    bool needVertical = content.height() > area.height();
    // A horizontal bar takes height away, which may make a vertical bar necessary. Example: area
    // 400x300, content 410x295, bar 15 high: 295 > 285, so both bars are needed.
    if (needHorizontal && !needVertical)
        needVertical = content.height() > area.height() - barHeight;
    // Likewise, a vertical bar takes width away. Each check runs at most once, and that is enough,
    // since both bars are then set.
    if (needVertical && !needHorizontal)
        needHorizontal = content.width() > area.width() - barWidth;
    return {std::max(0, area.width() - (needVertical ? barWidth : 0)),
            std::max(0, area.height() - (needHorizontal ? barHeight : 0))};
}

void TImageView::UpdateScrollBars()
{
    const QSize area = contentsRect().size();
    const QSize client = ClientSize();
    const QSize content = ContentSize();
    // Bars shown exactly when ClientSize counted them, so that the laid-out viewport
    // matches it.
    const auto horizontal = client.height() < area.height() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    const auto vertical = client.width() < area.width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != horizontal)
        setHorizontalScrollBarPolicy(horizontal);
    if (verticalScrollBarPolicy() != vertical)
        setVerticalScrollBarPolicy(vertical);
    // Example: content 800 wide in a client 385 wide scrolls from 0 to 415. The page step stays at
    // least 1 so a zero-sized client still gets a valid step.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
}

QImage TImageView::BackBuffer() const
{
    QImage buffer(ClientSize(), QImage::Format_RGB32);
    // A client of zero width or height gives a null image, and nothing is drawn into it.
    if (buffer.isNull())
        return buffer;
    buffer.fill(background_);
    QPainter painter(&buffer);
    painter.save();
    // The scroll offset is applied before scaling, so it stays in view pixels.
    painter.translate(-ViewX(), -ViewY());
    painter.scale(zoom_ / 100.0, zoom_ / 100.0);
    painter.drawImage(QPoint(0, 0), image_);
    // Restoring before the callback hands OnDrawBackBuffer an untransformed painter in view
    // coordinates.
    painter.restore();
    if (OnDrawBackBuffer)
        OnDrawBackBuffer(painter);
    return buffer;
}

void TImageView::DrawSelectionOutline(QPainter& painter) const
{
    if (selection_.isEmpty())
        return;
    const int left = XBmp2Scr(selection_.left());
    const int top = YBmp2Scr(selection_.top());
    const int right = XBmp2Scr(selection_.left() + selection_.width());
    const int bottom = YBmp2Scr(selection_.top() + selection_.height());
    // Width and height are one less because drawRect with a 1-pixel pen covers one pixel past the
    // rectangle's size, so the outline ends on the selection's last view pixel.
    const QRect outline(left, top, right - left - 1, bottom - top - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outline);
    // White dashes over a solid black line. The phase offset makes them appear to run.
    QPen dashes(Qt::white, 1, Qt::CustomDashLine);
    dashes.setDashPattern({double(OutlineDash), double(OutlineDash)});
    dashes.setDashOffset(outlinePhase_);
    painter.setPen(dashes);
    painter.drawRect(outline);
}

void TImageView::Refresh()
{
    shownBufferStale_ = true;
    viewport()->update();
}

void TImageView::UpdateOutlineTimer()
{
    // All three conditions are needed; showEvent, hideEvent and every change of selection or
    // animation flag call this again.
    if (animated_ && isVisible() && HasSelection())
        outlineTimer_.start();
    else
        outlineTimer_.stop();
}

void TImageView::paintEvent(QPaintEvent*)
{
    // Drawn again after Refresh, scrolling or a change of size; each step of the running
    // selection outline repaints over the kept buffer.
    if (shownBufferStale_ || shownBuffer_.size() != ClientSize()) {
        shownBuffer_ = BackBuffer();
        shownBufferStale_ = false;
    }
    QPainter painter(viewport());
    // The buffer may be smaller than the viewport, and the opaque-paint attribute leaves the rest
    // uncleared.
    painter.fillRect(viewport()->rect(), background_);
    painter.drawImage(QPoint(0, 0), shownBuffer_);
    DrawSelectionOutline(painter);
}

void TImageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The bars' policies and ranges depend on the new area.
    UpdateScrollBars();
}

void TImageView::scrollContentsBy(int, int)
{
    // The whole buffer is rebuilt at the new offset instead of moving pixels, so dx and dy are not
    // needed.
    Refresh();
}

void TImageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The first move of a drag measures from here.
    dragFrom_ = at;
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    event->accept();
}

void TImageView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the left button scrolls; the view has no other mouse interaction.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - dragFrom_;
    // Each move measures from the previous one. Dragging 10 pixels right lowers ViewX by 10, so
    // the picture follows the pointer.
    dragFrom_ = at;
    SetViewX(ViewX() - moved.x());
    SetViewY(ViewY() - moved.y());
    event->accept();
}

void TImageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is a press as well, then the double-click.
    mousePressEvent(event);
    // A double click is the left button's, as on Windows; the others stay presses.
    if (OnDblClick && event->button() == Qt::LeftButton)
        OnDblClick();
}

void TImageView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    // Without Ctrl, or for a purely horizontal wheel, the event scrolls as usual.
    if (!(event->modifiers() & Qt::ControlModifier) || steps == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One event zooms by 1.25 whatever the size of the delta: 100 becomes 125, or 80 when
    // scrolling down.
    double newZoom = steps > 0 ? zoom_ * WheelZoomFactor : zoom_ / WheelZoomFactor;
    const auto& handler = steps > 0 ? OnZoomIn : OnZoomOut;
    if (handler)
        handler(newZoom);
    // The handler may have changed newZoom; SetZoom still clamps it and ignores values of 0 or
    // less.
    SetZoom(newZoom);
    event->accept();
}

void TImageView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Layout may have changed while hidden, and the outline timer runs only while visible.
    UpdateScrollBars();
    UpdateOutlineTimer();
}

void TImageView::hideEvent(QHideEvent* event)
{
    QAbstractScrollArea::hideEvent(event);
    // isVisible is already false here, so the timer stops.
    UpdateOutlineTimer();
}
