/*
 * Gives a label a black drop shadow, one pixel down and right, blurred over four pixels.
 */
#include "ShadowLabel.h"

#include <QGraphicsDropShadowEffect>

TShadowLabel::TShadowLabel(QWidget* Parent) : QLabel(Parent)
{
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(Qt::black);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(4);
    setGraphicsEffect(shadow);
}
