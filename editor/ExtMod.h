#pragma once
// The extended modify dialog: an arithmetic operation with its operand for a number
// field, or a prefix and a suffix for a text field, and whether to change the
// selected elements or all of them. It changes nothing itself. The caller sets
// ModKind and shows it modally; after OK it reads the variables of that kind and
// ModTyp's item index.

#include "DialogForm.h"
#include "Translation.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDecimalSpinEdit;
class TRadioGroup;

// Kind of the field to change, set by the caller: 1 whole number, 2 fractional, 3 text.
extern std::uint8_t ModKind;
// What the last accept of each kind stored; an accept writes only its own kind's
// variables, the others keep what earlier uses left there.
extern std::uint8_t ModOp;    // 0 "+", 1 "-", 2 "*", 3 "/"; ModOpAffix for a text field
extern double ModIntOperand;  // may hold a fraction
extern float ModFloatOperand;
extern QString ModPrefix;  // as typed, may be empty
extern QString ModSuffix;  // as typed, may be empty

// ModOp of a text field: put ModPrefix in front of its text and ModSuffix behind it.
constexpr std::uint8_t ModOpAffix = 255;

class TExtModForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TExtModForm(QWidget* Parent = nullptr);

    // The pair of input controls of each kind, all in one place: only the current
    // kind's pair may show.
    QComboBox* Combo1;
    QLineEdit* Edit1;
    QComboBox* Combo2;
    TDecimalSpinEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLabel* Combo1BoundLabel;
    QLabel* Combo2BoundLabel;
    QLabel* Edit3BoundLabel;
    QLabel* Edit4BoundLabel;
    TRadioGroup* ModTyp;  // 0 change the selected elements only, 1 all elements
    QPushButton* sBitBtn13;
    TTranslation siLang;

    // Shows the input pair of ModKind and hides the others (all of them for a kind
    // other than 1 to 3). Showing the dialog does this too.
    void CheckType();

    // The accept: stores the current kind's input, or shows the "inputData" message
    // and keeps the dialog open when there is none. A number that does not parse with
    // the process-wide decimal separator raises EConvertError and stores nothing.
    void sBitBtn13Click();

    // The empty-input message in the active language of siLang (1 Russian, the
    // design language; 2 English).
    QString InputDataText() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Created hidden at start-up, destroyed at program end.
extern TExtModForm* ExtModForm;
