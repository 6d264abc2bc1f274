#pragma once
// A bound label: a caption placed on the left of its control, on the control's line.

class QLabel;
class QString;
class QWidget;

// The label's box runs from Left to Spacing pixels before Control, as high as the
// control, with the text right-aligned and centred on the line.
void PlaceBoundLabel(QLabel& Label, const QWidget& Control, int Left, int Spacing);

// A new label in Control's parent, named "<control's objectName>BoundLabel" and
// placed as above from the parent's left edge.
QLabel* MakeBoundLabel(const QWidget& Control, const QString& Caption, int Spacing);

// The label sized to its text, ending Spacing pixels before Control and centred on
// the control's line; call again when the control moves or changes size.
void PlaceFittedBoundLabel(QLabel& Label, const QWidget& Control, int Spacing);
