#pragma once
// The windows of the process: created hidden at start-up in their fixed order into
// their process-wide pointers, destroyed at the end, the last created first.

#include "MessageSink.h"

#include <QString>

#include <vector>

class QWidget;

// Folder and MessageOut go to the main window (see TScrivelMainForm).
void CreateForms(const QString& Folder, const MessageSink& MessageOut);
void DestroyForms();

// The windows in creation order; the first is the main window.
const std::vector<QWidget*>& Forms();
