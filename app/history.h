#pragma once
// The update-history window: the version notes as an HTML page, shown modally from
// the main window's title bar.

#include "Translation.h"

#include <QDialog>

class QTextBrowser;

class THistoryFrm : public QDialog {
    Q_OBJECT
public:
    explicit THistoryFrm(QWidget* Parent = nullptr);

    QTextBrowser* History;
    TTranslation siLang;

    // Sets the caption from the process-wide language.
    void FormCreate();

protected:
    void showEvent(QShowEvent* event) override;
};

// Created second at start-up, destroyed at program end.
extern THistoryFrm* HistoryFrm;
