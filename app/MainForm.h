#pragma once
// The main window: the two file pickers, the generate button, the hint at the bottom
// and a title bar of its own with the update-history button. It keeps the two paths
// in ScrivelOrvo.ini and takes files dropped on it.

#include "Application.h"
#include "ElementsOrvo.h"
#include "MessageBox.h"
#include "MessageSink.h"

#include <QWidget>

class QDropEvent;
class QPushButton;
class TFileNameEdit;
class TShadowLabel;
class TSkinTitleBar;

class TScrivelMainForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 645;
    static constexpr int ClientHeight = 116;
    // At most this many characters of a dropped file's name are taken.
    static constexpr qsizetype DroppedNameLength = 256;

    // Folder holds ScrivelOrvo.ini and receives items_ext.txt; MessageOut shows the
    // generation's messages. The program passes its own folder and the message box.
    explicit TScrivelMainForm(QString Folder = ProgramFolder(), MessageSink MessageOut = ShowMessage);
    ~TScrivelMainForm() override;

    TFileNameEdit* ElemFile;
    TShadowLabel* BottomLabel;
    QPushButton* GenBut;
    TFileNameEdit* PathFile;

    void GenerateItemNames();

    void FormCreate();
    void FormClose();
    void FormDestroy();
    void GenButClick();
    void sSkinProvider1TitleButtons0MouseUp();
    void WMDropFiles(QDropEvent& Message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString SettingsFileName() const;

    QString folder_;
    MessageSink showMessage_;
    TSkinTitleBar* titleBar_;
    QWidget* client_;
    bool centred_ = false;

    TItemList ItemList;
    OrvoPathData PathData;
};

// The main window, created first at start-up.
extern TScrivelMainForm* ScrivelMainForm;
