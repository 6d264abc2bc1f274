#pragma once
// The base of the program's dialogs: what every dialog of the program does the same
// way with its window, its keys and its result.

#include <QDialog>

class QKeyEvent;
class QPushButton;

// The modal results the dialogs' callers test for.
constexpr int mrOk = 1;
// The cancel button, Esc where there is a cancel button, and the close box.
constexpr int mrCancel = 2;

class TDialogForm : public QDialog {
    Q_OBJECT
public:
    // A dialog with a title bar, a system menu and a close box, plus ExtraFlags; the
    // skin's font; centred on the screen when first shown. Every showing starts with the
    // focus on the first control of its tab order, which is all a dialog sets for it.
    explicit TDialogForm(QWidget* Parent, Qt::WindowFlags ExtraFlags = {});

    // Esc presses this button. Without one, Esc does nothing.
    void SetCancelButton(QPushButton* Button) { cancelButton_ = Button; }

    // End a showing with mrOk or mrCancel.
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* cancelButton_ = nullptr;
    bool centred_ = false;
};

// Enter or keypad Enter on a focused button of Window presses it, whether or not any
// button is the default one; returns whether it did. Enter in any other control is
// left to the caller.
bool PressFocusedButton(QWidget& Window, QKeyEvent* Event);
