#pragma once
// The program's message boxes, captioned with the application title, one OK button.

#include "MessageSink.h"

#include <QString>

// The plain box of every message the program shows.
void ShowMessage(const QString& Text);

// The box of the application's error report: the same, with the error icon.
void ShowErrorBox(const QString& Text);

// Where ShowMessage goes: the plain box when empty (the default). Tests put a
// recorder here to read the texts without a modal loop.
void SetMessageBoxSink(MessageSink Sink);
