#pragma once
// The application object and the program's default error report: a std::exception
// that leaves an event handler is shown in the error box, and the program goes on.
// Handlers that can fail report at their own boundary (RunReportingErrors); notify
// only catches what would otherwise end the program.

#include "MessageSink.h"

#include <QApplication>

#include <exception>
#include <utility>

class TOrvoApplication : public QApplication {
    Q_OBJECT
public:
    // Also makes SIGPIPE and SIGXFSZ harmless for the whole process: a write they
    // would interrupt fails with an error instead.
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

// Runs an event handler's body and reports a std::exception that leaves it. Qt does
// not carry exceptions through its event delivery, so they must stop here.
template <typename Body>
void RunReportingErrors(Body&& Handler)
{
    try {
        std::forward<Body>(Handler)();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
