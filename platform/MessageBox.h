#pragma once
// The program's message boxes, captioned with the application title, one OK button
// (the default). A box never grows past the screen's available area: a text too
// long or too wide for a plain box shows in a read-only view, where it can be
// selected and copied; its lines wrap to the box's width, and it scrolls when
// the screen is not high enough.

#include "MessageSink.h"

#include <QString>

#include <memory>

class QDialog;

// The plain box of every message the program shows.
void ShowMessage(const QString& Text);

// The box of the application's error report: the same, with the error icon.
void ShowErrorBox(const QString& Text);

// Where ShowMessage goes: the plain box when empty (the default). Tests put a
// recorder here to read the texts without a modal loop.
void SetMessageBoxSink(MessageSink Sink);

enum class MessageBoxKind { Plain, Error };

// The box that ShowMessage or ShowErrorBox shows for Text, built but not yet shown.
std::unique_ptr<QDialog> MakeMessageBox(const QString& Text, MessageBoxKind Kind);
