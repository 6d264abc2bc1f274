#include "DarkSkin.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

const QColor WindowColour(0x2F, 0x2F, 0x2F);
const QColor TextColour(0xD5, 0xD5, 0xD5);
const QColor BaseColour(0x24, 0x24, 0x24);

// Fusion draws check boxes and radio circles in the base colour with an outline a
// shade darker than the window, which on this dark window leaves them unseen. Here
// the outline and the mark are light (over 3:1 against the window), the inside
// stays dark; a disabled one is flat and dim.
struct IndicatorColours {
    QColor outline;
    QColor inside;
    QColor mark;
};

IndicatorColours ColoursFor(const QStyleOption& Option)
{
    if (!(Option.state & QStyle::State_Enabled))
        return {QColor(0x5A, 0x5A, 0x5A), WindowColour, QColor(0x70, 0x70, 0x70)};
    const bool pressed = Option.state & QStyle::State_Sunken;
    const bool hovered = Option.state & QStyle::State_MouseOver;
    return {hovered ? QColor(0xC8, 0xC8, 0xC8) : QColor(0xA0, 0xA0, 0xA0),
            pressed ? QColor(0x3A, 0x3A, 0x3A) : BaseColour, QColor(0xE8, 0xE8, 0xE8)};
}

void DrawCheckBox(const QStyleOption& Option, QPainter& Painter)
{
    const IndicatorColours colours = ColoursFor(Option);
    const QRectF box = QRectF(Option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    Painter.setPen(colours.outline);
    Painter.setBrush(colours.inside);
    Painter.drawRect(box);
    const qreal unit = box.width() / 12;
    if (Option.state & QStyle::State_NoChange) {
        Painter.fillRect(QRectF(box.left() + 3 * unit, box.center().y() - unit, 6 * unit, 2 * unit), colours.mark);
    } else if (Option.state & QStyle::State_On) {
        QPainterPath tick;
        tick.moveTo(box.left() + 2.5 * unit, box.top() + 6 * unit);
        tick.lineTo(box.left() + 5 * unit, box.top() + 8.5 * unit);
        tick.lineTo(box.left() + 9.5 * unit, box.top() + 3.5 * unit);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.strokePath(tick, QPen(colours.mark, 2 * unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
}

void DrawRadioCircle(const QStyleOption& Option, QPainter& Painter)
{
    const IndicatorColours colours = ColoursFor(Option);
    const QRectF circle = QRectF(Option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(colours.outline, 1.2));
    Painter.setBrush(colours.inside);
    Painter.drawEllipse(circle);
    if (Option.state & QStyle::State_On) {
        const qreal radius = circle.width() / 4.5;
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(colours.mark);
        Painter.drawEllipse(circle.center(), radius, radius);
    }
}

class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override
    {
        if (Element != PE_IndicatorCheckBox && Element != PE_IndicatorRadioButton)
            return QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        Painter->save();
        if (Element == PE_IndicatorCheckBox)
            DrawCheckBox(*Option, *Painter);
        else
            DrawRadioCircle(*Option, *Painter);
        Painter->restore();
    }
};

}  // namespace

QFont SkinFont()
{
    // The layout was made for Tahoma 11 px; DejaVu Sans is wider, and at 10 px its
    // texts take about the room the layout leaves them (a bound label has 80 px).
    // DejaVu Sans has no Chinese; the game's names and paths are code page 936,
    // drawn by the CJK font named after it rather than whatever a machine falls back to.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(10);
    return font;
}

void ApplyDarkSkin(QApplication& Application)
{
    Application.setStyle(new DarkStyle);
    QPalette palette;
    palette.setColor(QPalette::Window, WindowColour);
    palette.setColor(QPalette::WindowText, TextColour);
    palette.setColor(QPalette::Base, BaseColour);
    palette.setColor(QPalette::AlternateBase, WindowColour);
    palette.setColor(QPalette::Text, TextColour);
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ButtonText, TextColour);
    palette.setColor(QPalette::ToolTipBase, WindowColour);
    palette.setColor(QPalette::ToolTipText, TextColour);
    palette.setColor(QPalette::Highlight, QColor(0x4A, 0x6E, 0x9A));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7A, 0x7A, 0x7A));
    Application.setPalette(palette);
    Application.setFont(SkinFont());
    Application.setStyleSheet(
        QStringLiteral("QToolTip { color: #D5D5D5; background-color: #2F2F2F; border: 1px solid #555555; }"
                       "#SkinTitleBar QToolButton { border: none; padding: 0px; }"
                       "#SkinTitleBar QToolButton:hover { background-color: #4A4A4A; }"));
}
