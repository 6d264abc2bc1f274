#pragma once
// The extended replace dialog: only whether replacing a field's values from a second
// file covers the selected elements or all of them. It replaces nothing itself; the
// caller shows it modally and after OK reads ModTyp's item index.

#include "DialogForm.h"

class QLabel;
class QPushButton;
class TRadioGroup;

class TExtReplForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TExtReplForm(QWidget* Parent = nullptr);

    TRadioGroup* ModTyp;  // 0 replace in the selected elements only, 1 in all elements
    QLabel* sLabel1;
    QPushButton* sBitBtn13;

    // The accept: ends the dialog with OK.
    void sBitBtn13Click();
};

// Created hidden at start-up, destroyed at program end.
extern TExtReplForm* ExtReplForm;
