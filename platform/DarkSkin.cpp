#include "DarkSkin.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>

QFont SkinFont()
{
    // The layout was made for Tahoma 11 px; DejaVu Sans is wider, and at 10 px its
    // texts take about the room the layout leaves them (a bound label has 80 px).
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    return font;
}

void ApplyDarkSkin(QApplication& Application)
{
    Application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor window(0x2F, 0x2F, 0x2F);
    const QColor text(0xD5, 0xD5, 0xD5);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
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
