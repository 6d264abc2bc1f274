#pragma once
// Small pieces every fixed dialog of the program does the same way.

#include <QRect>
#include <QStringList>

class QComboBox;
class QIcon;
class QPushButton;
class QWidget;

// Moves a window so that its frame stands in the middle of its screen's work area, the
// first time it is shown (called from its showEvent, when the frame's size is known);
// `Centred` remembers that it was, so that later showings keep where the user put it.
void CentreOnFirstShow(QWidget& Window, bool& Centred);

// Gives the focus to the first control of Window's tab order that can take it from
// the keyboard (shown, enabled, a tab stop), as a Windows form does when it opens;
// returns that control, or null when there is none.
QWidget* FocusFirstControl(QWidget& Window);

// A drop-down list (no typing) of Items with the first one chosen.
QComboBox* MakeDropDownList(QWidget* Parent, const QString& Name, const QStringList& Items, QRect At);

// A button with a picture. It is no default button, so Enter in an edit does not end
// the dialog; Enter on the focused button presses it (TDialogForm).
QPushButton* MakeGlyphButton(QWidget* Parent, const QString& Name, const QString& Caption, QRect At, const QIcon& Glyph,
                             int GlyphSize);
