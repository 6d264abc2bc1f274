#pragma once
// Small pieces every fixed dialog of the program does the same way.

#include <QRect>
#include <QStringList>

class QComboBox;
class QIcon;
class QPushButton;
class QWidget;

// Moves a window so that its frame stands in the middle of its screen's work area;
// called once the window is shown, when the frame's size is known.
void CentreOnScreen(QWidget& Window);

// A drop-down list (no typing) of Items with the first one chosen.
QComboBox* MakeDropDownList(QWidget* Parent, const QString& Name, const QStringList& Items, QRect At);

// A button with a picture. It is no default button, so Enter in an edit does not end
// the dialog; Enter on the focused button presses it (TDialogForm).
QPushButton* MakeGlyphButton(QWidget* Parent, const QString& Name, const QString& Caption, QRect At, const QIcon& Glyph,
                             int GlyphSize);
