#include "MessageBox.h"

#include "Application.h"

#include <QMessageBox>

namespace {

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
    ShowBox(QMessageBox::NoIcon, Text);
}

void ShowErrorBox(const QString& Text)
{
    ShowBox(QMessageBox::Critical, Text);
}
