/*
 * Places caption labels to the left of controls. A label is either stretched from a given left
 * edge or sized to its text, and its position comes from the control's geometry in its parent.
 */
#include "BoundLabel.h"

#include <QLabel>

void PlaceBoundLabel(QLabel& Label, const QWidget& Control, int Left, int Spacing)
{
    Label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect at = Control.geometry();
    // Example: Left 0, Spacing 4 and a control at x = 90 give a label 86 px wide.
    Label.setGeometry(Left, at.top(), at.left() - Spacing - Left, at.height());
}

QLabel* MakeBoundLabel(const QWidget& Control, const QString& Caption, int Spacing)
{
    auto* label = new QLabel(Caption, Control.parentWidget());
    label->setObjectName(Control.objectName() + QStringLiteral("BoundLabel"));
    PlaceBoundLabel(*label, Control, 0, Spacing);
    return label;
}

void PlaceFittedBoundLabel(QLabel& Label, const QWidget& Control, int Spacing)
{
    Label.adjustSize();
    // adjustSize runs first, so width and height are the text's; the vertical offset halves the
    // height difference.
    Label.move(Control.x() - Spacing - Label.width(), Control.y() + (Control.height() - Label.height()) / 2);
}
