#pragma once
// A scrolling view over one 24-bit picture, in place of the image-view component the
// editor's icon picker was laid out with. View coordinates are those of the visible
// area (the viewport); image coordinates are pixels of the picture. The picture sits
// at the top-left corner of its scroll area. Zoom is a percentage; a zoom request
// from the wheel (Ctrl held) goes through OnZoomIn/OnZoomOut, which may change it.

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTimer>

#include <functional>

class QPainter;

class TImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TImageView(QWidget* Parent = nullptr);

    // The picture is kept as 24-bit RGB. A new one drops the selection and scrolls
    // back to the origin.
    void SetImage(const QImage& Picture);
    const QImage& Image() const { return image_; }
    int ImageWidth() const { return image_.width(); }
    int ImageHeight() const { return image_.height(); }

    // Percent; 100 shows one image pixel per view pixel. Values of 0 or less are ignored.
    double Zoom() const { return zoom_; }
    void SetZoom(double Percent);

    // Scroll position in view pixels: the view point of image content at the visible
    // area's top-left corner. Setting it clamps it to the scroll range.
    int ViewX() const;
    int ViewY() const;
    void SetViewX(int X);
    void SetViewY(int Y);

    // View to image coordinates and back, with scroll position and zoom.
    int XScr2Bmp(int X) const;
    int YScr2Bmp(int Y) const;
    int XBmp2Scr(int X) const;
    int YBmp2Scr(int Y) const;

    // Replaces any selection by the rectangle between two view points, right and
    // bottom exclusive. A rectangle without area leaves no selection, and so does one
    // wholly outside the picture when selections are cut at its edges.
    void Select(int X1, int Y1, int X2, int Y2);
    void Deselect();
    bool HasSelection() const { return !selection_.isEmpty(); }
    // In image coordinates; empty when nothing is selected.
    QRect Selection() const { return selection_; }
    // Target becomes a 24-bit copy of the selected image pixels (those beyond the
    // picture's edge left out), or a null image when nothing is selected.
    void CopySelectionToBitmap(QImage& Target) const;

    // When set, a selection is cut at the picture's edges as it is made.
    void SetCutSelectionAtBorders(bool Cut) { cutAtBorders_ = Cut; }
    // When set, the selection outline runs while the view is shown.
    void SetAnimatedSelection(bool Animated);
    void SetBackground(const QColor& Colour);

    // The visible area as it is shown, before the selection outline is put over it:
    // background, picture, then whatever OnDrawBackBuffer draws.
    QImage BackBuffer() const;
    // Size of the visible area; right even while the view has never been shown.
    QSize ClientSize() const;

    // Repaints the view, drawing the back buffer again: call it when what OnDrawBackBuffer
    // draws has changed.
    void Refresh();

    // Events, called synchronously; the mouse position is in view coordinates.
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
    // A double click of the left button.
    std::function<void()> OnDblClick;
    std::function<void(QPainter& Canvas)> OnDrawBackBuffer;
    std::function<void(double& NewZoom)> OnZoomIn;
    std::function<void(double& NewZoom)> OnZoomOut;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize ContentSize() const;
    void UpdateScrollBars();
    void UpdateOutlineTimer();
    void DrawSelectionOutline(QPainter& painter) const;

    QImage image_;
    double zoom_ = 100.0;
    QRect selection_;
    bool cutAtBorders_ = false;
    bool animated_ = false;
    int outlinePhase_ = 0;
    QTimer outlineTimer_;
    // The back buffer as last shown, kept until Refresh, scrolling or a change of size.
    QImage shownBuffer_;
    bool shownBufferStale_ = true;
    QColor background_;
    QPoint dragFrom_;
};
