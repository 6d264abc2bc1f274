#include "MessageBox.h"

#include "Application.h"

#include <QMessageBox>

namespace {

MessageSink& ReplacedSink()
{
    static MessageSink sink;
    return sink;
}

void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    // Item names in a message may hold "<" and colour codes: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ShowMessage(const QString& Text)
{
    if (const MessageSink& sink = ReplacedSink())
        sink(Text);
    else
        ShowBox(QMessageBox::NoIcon, Text);
}

void SetMessageBoxSink(MessageSink Sink)
{
    ReplacedSink() = std::move(Sink);
}

void ShowErrorBox(const QString& Text)
{
    ShowBox(QMessageBox::Critical, Text);
}
