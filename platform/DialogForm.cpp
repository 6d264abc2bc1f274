#include "DialogForm.h"

#include "DarkSkin.h"
#include "DialogSupport.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

TDialogForm::TDialogForm(QWidget* Parent, Qt::WindowFlags ExtraFlags)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | ExtraFlags)
{
    setFont(SkinFont());
}

void TDialogForm::accept()
{
    done(mrOk);
}

void TDialogForm::reject()
{
    done(mrCancel);
}

void TDialogForm::keyPressEvent(QKeyEvent* event)
{
    if (PressFocusedButton(*this, event))
        return;
    if (event->matches(QKeySequence::Cancel)) {
        // Qt's dialogs cancel on Esc even without a cancel button; these do not.
        if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled())
            cancelButton_->click();
        event->accept();
        return;
    }
    // Enter in an edit presses only a button made the default one.
    QDialog::keyPressEvent(event);
}

void TDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnFirstShow(*this, centred_);
    // As in the main window, a restore (a spontaneous show) keeps the user's focus.
    if (event->spontaneous())
        return;
    // Not where the last showing left it, nor on the default button: one Space there
    // would end the dialog, or change a choice the user has not looked at.
    FocusFirstControl(*this);
}

bool PressFocusedButton(QWidget& Window, QKeyEvent* Event)
{
    const bool enter = (Event->key() == Qt::Key_Return && Event->modifiers() == Qt::NoModifier) ||
                       (Event->key() == Qt::Key_Enter && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    if (!enter)
        return false;
    QWidget* focused = Window.focusWidget();
    auto* button = qobject_cast<QAbstractButton*>(focused);
    // Push buttons and glyph buttons; a check box or radio button is no button to press.
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) || !button->isEnabled())
        return false;
    Event->accept();
    button->click();
    return true;
}
