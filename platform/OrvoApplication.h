#pragma once
// The application object. Its notify is the program's default error report: a
// std::exception that leaves an event handler is shown in the error box, and the
// program goes on.

#include "MessageSink.h"

#include <QApplication>

#include <exception>

class TOrvoApplication : public QApplication {
    Q_OBJECT
public:
    TOrvoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error's message with a full stop added, through the error sink.
    void ShowException(const std::exception& Error) const;

    // The error box by default; tests read the reports without a modal loop.
    void SetErrorSink(MessageSink Sink);

private:
    MessageSink errorSink_;
};

// The error's text as the report shows it: its message, ending with a full stop.
QString ExceptionReportText(const std::exception& Error);

// Reports an error caught by a handler that goes on afterwards, the way notify
// reports an uncaught one.
void ShowException(const std::exception& Error);
