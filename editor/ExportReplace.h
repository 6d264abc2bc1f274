#pragma once
// The export/replace dialog: collects how elements go into the second file (the
// operation, selected or all elements, the first new ID, two export options). It
// only collects them: the start button ends it with OK and the caller reads the
// controls; the close box ends it with Cancel.

#include "DialogForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TExportReplaceForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TExportReplaceForm(QWidget* Parent = nullptr);

    // The results, read by the caller after OK.
    TRadioGroup* IdParam;       // 0, 1 replace; 2, 3 export (see the item texts)
    QCheckBox* ExportNewCheck;  // only new elements; disabled until a caller enables it
    QCheckBox* PassBlankCheck;  // skip empty elements; enabled while ExportNewCheck is checked
    TRadioGroup* ModTyp;        // 0 only the selected elements, 1 all elements
    QLineEdit* newid;           // the first new ID, as typed: not validated here
    QLabel* newidLabel;         // newid's bound label
    QPushButton* sBitBtn13;     // the start button: ends the dialog with OK

    // Runs whenever ExportNewCheck's check mark changes: new elements alone only
    // make sense over all elements, and only then can empty ones be skipped.
    void ExportNewCheckClick();
};

// Created hidden at start-up, destroyed at program end.
extern TExportReplaceForm* ExportReplaceForm;
