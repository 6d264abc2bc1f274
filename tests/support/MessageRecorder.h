#pragma once
// Collects the messages a run shows, in place of the message box.

#include "MessageSink.h"

#include <QStringList>

struct MessageRecorder {
    QStringList texts;
    MessageSink Sink()
    {
        return [this](const QString& text) { texts.append(text); };
    }
};
