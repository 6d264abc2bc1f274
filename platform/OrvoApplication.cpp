#include "OrvoApplication.h"

#include "Errors.h"
#include "MessageBox.h"

#include <csignal>

namespace {

// A write into a pipe whose reader is gone, or past the file-size limit, then fails
// with EPIPE or EFBIG and is reported like any failed write, instead of ending the
// program without a word.
void IgnoreWriteSignals()
{
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

TOrvoApplication::TOrvoApplication(int& argc, char** argv) : QApplication(argc, argv), errorSink_(ShowErrorBox)
{
    IgnoreWriteSignals();
}

bool TOrvoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

void TOrvoApplication::ShowException(const std::exception& Error) const
{
    errorSink_(ExceptionReportText(Error));
}

void TOrvoApplication::SetErrorSink(MessageSink Sink)
{
    errorSink_ = std::move(Sink);
}

QString ExceptionReportText(const std::exception& Error)
{
    const auto* own = dynamic_cast<const EError*>(&Error);
    QString text = own ? own->Message() : QString::fromUtf8(Error.what());
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void ShowException(const std::exception& Error)
{
    if (const auto* application = qobject_cast<TOrvoApplication*>(QCoreApplication::instance()))
        application->ShowException(Error);
    else
        ShowErrorBox(ExceptionReportText(Error));
}
