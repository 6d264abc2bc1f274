#pragma once
// The title bar the skin draws on a frameless window: icon-less caption on the left,
// the window's own title-bar buttons, then minimise and close. Dragging the bar moves
// the window.

#include <QPoint>
#include <QWidget>

class QLabel;
class QToolButton;
class QHBoxLayout;

class TSkinTitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 22;

    explicit TSkinTitleBar(QWidget* Window);

    void SetCaption(const QString& Caption);
    // Adds a button before minimise and close, with its 16 x 16 glyph and its hint.
    QToolButton* AddButton(const QString& Name, const QIcon& Glyph, const QString& Hint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QToolButton* MakeButton(const QString& Name, const QIcon& Glyph, const QString& Hint);

    QLabel* caption_;
    QHBoxLayout* layout_;
    int windowButtons_ = 0;  // the buttons added before minimise and close
    // Where a drag took hold of the window, when the window manager cannot move it.
    QPoint dragOffset_;
    bool dragging_ = false;
};
