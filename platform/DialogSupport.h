#pragma once
// Small pieces every fixed dialog of the program does the same way.

#include <QRect>
#include <QStringList>

class QComboBox;
class QIcon;
class QPushButton;
class QKeyEvent;
class QWidget;

// Moves a window so that its frame stands in the middle of its screen's work area;
// called once the window is shown, when the frame's size is known.
void CentreOnScreen(QWidget& Window);

// For a dialog with no cancel button, where Esc does nothing: takes an Esc press
// and returns true; any other key is left to the caller.
bool SwallowEscape(QKeyEvent* Event);

// A drop-down list (no typing) of Items with the first one chosen.
QComboBox* MakeDropDownList(QWidget* Parent, const QString& Name, const QStringList& Items, QRect At);

// A button with a picture. Enter does not press it: like the dialogs' other buttons it
// is no default button, so Enter in an edit does not end the dialog.
QPushButton* MakeGlyphButton(QWidget* Parent, const QString& Name, const QString& Caption, QRect At,
                             const QIcon& Glyph, int GlyphSize);
