#pragma once
// The extended find dialog: the value and comparison of a search over one field of
// many elements, and whether to search the selected elements or all of them. It
// searches nothing itself. The caller sets FindKind and shows it modally; after OK it
// reads the variables of that kind and FindTyp's item index.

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

// Kind of the field to search, set by the caller: 1 whole number, 2 fractional, 3 text.
extern std::uint8_t FindKind;
// What the last accept of each kind stored; an accept writes only its own kind's
// variables, the others keep what earlier uses left there.
extern std::uint8_t FindOp;   // item index of the kind's comparison list
extern std::int32_t FindInt;  // low 32 bits of the number typed
extern float FindFloat;
extern QString FindText;  // upper case

class TExtFindForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TExtFindForm(QWidget* Parent = nullptr);

    // The pair of input controls of each kind, all in one place: only the current
    // kind's pair may show.
    QComboBox* DecimalCombo;
    QLineEdit* DecimalEdit;
    QComboBox* FloatCombo;
    TDecimalSpinEdit* FloatEdit;
    QComboBox* TextCombo;
    QLineEdit* TextEdit;
    QLabel* DecimalComboBoundLabel;
    QLabel* FloatComboBoundLabel;
    QLabel* TextEditBoundLabel;
    TRadioGroup* FindTyp;  // 0 search the selected elements only, 1 all elements
    QPushButton* sBitBtn13;
    TTranslation siLang;

    // Shows the input pair of FindKind and hides the others (all of them for a kind
    // other than 1 to 3). Showing the dialog does this too.
    void CheckType();

    // The accept: stores the current kind's input, or shows the "inputData" message
    // and keeps the dialog open when it is empty. A whole number that does not parse
    // raises EConvertError and stores nothing.
    void sBitBtn13Click();

    // Switches the translator (1 Russian, the design language; 2 English), with the
    // items of TextCombo, which it does not reach.
    void SetLanguage(int Language);
    // The empty-input message in the active language.
    QString InputDataText() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Created hidden at start-up, destroyed at program end.
extern TExtFindForm* ExtFindForm;
