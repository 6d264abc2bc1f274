/*
 * Draws and runs a custom title bar for a frameless window. The constructor lays out a stretching
 * caption, then minimise and close buttons that act on the enclosing window. AddButton puts
 * further buttons between the caption and those two. Painting fills a dark bar with a lighter line
 * along its bottom edge. A left press hands the drag to the window system when it accepts;
 * otherwise the bar keeps the grab offset, and mouse moves place the window until the button is
 * released.
 */
#include "SkinTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

TSkinTitleBar::TSkinTitleBar(QWidget* Window)
    : QWidget(Window), caption_(new QLabel(this)), layout_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("SkinTitleBar"));
    setFixedHeight(BarHeight);
    layout_->setContentsMargins(8, 0, 3, 0);
    layout_->setSpacing(2);
    layout_->addWidget(caption_, 1);

    QToolButton* minimise =
        MakeButton(QStringLiteral("SkinMinimize"), style()->standardIcon(QStyle::SP_TitleBarMinButton), QString());
    QToolButton* close =
        MakeButton(QStringLiteral("SkinClose"), style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    layout_->addWidget(minimise);
    layout_->addWidget(close);
    connect(minimise, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(close, &QToolButton::clicked, this, [this] { window()->close(); });
}

void TSkinTitleBar::SetCaption(const QString& Caption)
{
    caption_->setText(Caption);
}

QToolButton* TSkinTitleBar::MakeButton(const QString& Name, const QIcon& Glyph, const QString& Hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(Name);
    button->setIcon(Glyph);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(20, 18);
    button->setToolTip(Hint);
    button->setAutoRaise(true);
    // Title-bar buttons take no keyboard focus: the window's focus order is its controls'.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* TSkinTitleBar::AddButton(const QString& Name, const QIcon& Glyph, const QString& Hint)
{
    QToolButton* button = MakeButton(Name, Glyph, Hint);
    // Layout index 0 is the caption, and the counter places each added button after the ones added
    // before it but still ahead of minimise and close: the second added button goes to index 2.
    layout_->insertWidget(1 + windowButtons_++, button);
    return button;
}

void TSkinTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x23, 0x23, 0x23));
    painter.setPen(QColor(0x45, 0x45, 0x45));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TSkinTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The window manager moves the window where it can; without one, we do.
    QWindow* handle = window()->windowHandle();
    // startSystemMove returns false when the platform cannot move the window itself, and only then
    // does mouseMoveEvent move it by hand.
    dragging_ = !(handle && handle->startSystemMove());
    // The offset from the frame's corner to the press keeps the grabbed point under the cursor: a
    // press at (110, 55) on a frame at (100, 50) gives (10, 5).
    dragOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    event->accept();
}

void TSkinTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - dragOffset_);
    event->accept();
}

void TSkinTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends a manual drag, so later moves with no press held leave the window where it is.
    dragging_ = false;
    event->accept();
}
