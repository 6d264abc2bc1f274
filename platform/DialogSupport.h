#pragma once
// Small pieces every fixed dialog of the program does the same way.

#include <QRect>
#include <QStringList>

class QComboBox;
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
