#pragma once
// The update-history window: the version notes as an HTML page, shown modally from
// the main window's title bar.

#include "DialogForm.h"
#include "Translation.h"

class QTextBrowser;

class THistoryFrm : public TDialogForm {
    Q_OBJECT
public:
    explicit THistoryFrm(QWidget* Parent = nullptr);

    QTextBrowser* History;
    TTranslation siLang;

    // Sets the caption from the process-wide language.
    void FormCreate();
};

// Created second at start-up, destroyed at program end.
extern THistoryFrm* HistoryFrm;
