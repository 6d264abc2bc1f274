#include "MainForm.h"

#include "CaseMapping.h"
#include "DarkSkin.h"
#include "DialogForm.h"
#include "DialogSupport.h"
#include "FileNameEdit.h"
#include "HistoryPage.h"
#include "IniFile.h"
#include "ItemNames.h"
#include "OrvoApplication.h"
#include "ShadowLabel.h"
#include "SkinTitleBar.h"
#include "history.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

TScrivelMainForm* ScrivelMainForm = nullptr;

namespace {

const QString OptionsSection = QStringLiteral("Options");
const QString ElementFileKey = QStringLiteral("ElementFile");
const QString PathFileKey = QStringLiteral("PathFile");

// The first local file of a drop; empty when the drop holds none.
QString FirstDroppedFile(const QMimeData* data)
{
    if (!data)
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

}  // namespace

TScrivelMainForm::TScrivelMainForm(QString Folder, MessageSink MessageOut)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      folder_(std::move(Folder)),
      showMessage_(std::move(MessageOut)),
      titleBar_(new TSkinTitleBar(this)),
      client_(new QWidget(this))
{
    // The glyphs are compiled into a static library, where nothing else would keep
    // them linked in; registering twice is harmless.
    Q_INIT_RESOURCE(glyphs);

    setObjectName(QStringLiteral("ScrivelMainForm"));
    const QString caption = QStringLiteral("Names generator for Orvo personal cabinet by Quillmar ver 2.1");
    setWindowTitle(caption);
    setFont(SkinFont());
    setFixedSize(ClientWidth, TSkinTitleBar::BarHeight + ClientHeight);

    titleBar_->setGeometry(0, 0, ClientWidth, TSkinTitleBar::BarHeight);
    titleBar_->SetCaption(caption);
    QToolButton* history =
        titleBar_->AddButton(QStringLiteral("TsHistory"), QIcon(QStringLiteral(":/glyphs/TsHistory.xpm")),
                             QStringLiteral("История обновлений"));
    connect(history, &QToolButton::clicked, this, &TScrivelMainForm::sSkinProvider1TitleButtons0MouseUp);

    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setGeometry(0, TSkinTitleBar::BarHeight, ClientWidth, ClientHeight);

    // Created in focus order: element picker, button, path picker.
    ElemFile = new TFileNameEdit(client_);
    ElemFile->setObjectName(QStringLiteral("ElemFile"));
    ElemFile->setGeometry(80, 8, 557, 21);
    ElemFile->SetBoundLabel(QStringLiteral("elements.data"));

    GenBut = new QPushButton(QStringLiteral("Generate items_ext.txt"), client_);
    GenBut->setObjectName(QStringLiteral("GenBut"));
    GenBut->setGeometry(8, 56, 629, 40);
    GenBut->setIcon(QIcon(QStringLiteral(":/glyphs/GenBut.xpm")));
    GenBut->setIconSize(QSize(24, 24));
    // A run that fails (items_ext.txt cannot be written) is reported here, the button enabled again.
    connect(GenBut, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { GenButClick(); }); });

    PathFile = new TFileNameEdit(client_);
    PathFile->setObjectName(QStringLiteral("PathFile"));
    PathFile->setGeometry(80, 32, 557, 21);
    PathFile->SetBoundLabel(QStringLiteral("path.data"));

    BottomLabel = new TShadowLabel(client_);
    BottomLabel->setObjectName(QStringLiteral("BottomLabel"));
    BottomLabel->setGeometry(0, ClientHeight - 21, ClientWidth, 21);
    BottomLabel->setAlignment(Qt::AlignCenter);
    BottomLabel->setText(QStringLiteral("Select file or drag and drop elements.data and path.data"));

    setTabOrder(ElemFile, GenBut);
    setTabOrder(GenBut, PathFile);

    FormCreate();
}

TScrivelMainForm::~TScrivelMainForm()
{
    FormDestroy();
}

QString TScrivelMainForm::SettingsFileName() const
{
    return folder_ + QStringLiteral("ScrivelOrvo.ini");
}

void TScrivelMainForm::FormCreate()
{
    // An unreadable settings file costs the two stored paths, nothing more: the
    // window still takes drops and has its item list.
    try {
        const TMemIniFile settings(SettingsFileName());
        ElemFile->SetFileName(settings.ReadString(OptionsSection, ElementFileKey, QString()));
        PathFile->SetFileName(settings.ReadString(OptionsSection, PathFileKey, QString()));
    } catch (const std::exception& error) {
        ShowException(error);
    }
    setAcceptDrops(true);
    ItemList.clear();
}

void TScrivelMainForm::FormClose()
{
    // A settings file that cannot be written costs the two paths; the window closes anyway.
    try {
        TMemIniFile settings(SettingsFileName());
        settings.WriteString(OptionsSection, ElementFileKey, ElemFile->FileName());
        settings.WriteString(OptionsSection, PathFileKey, PathFile->FileName());
        settings.UpdateFile();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    TItemList().swap(ItemList);
}

void TScrivelMainForm::FormDestroy()
{
    setAcceptDrops(false);
}

void TScrivelMainForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TScrivelMainForm::GenButClick()
{
    // Disabling the focused button hands the focus on to PathFile with its text
    // selected, where the next key typed would replace the stored path: it comes back.
    const auto enableAgain = [this] {
        GenBut->setEnabled(true);
        GenBut->setFocus(Qt::OtherFocusReason);
    };
    GenBut->setEnabled(false);
    try {
        // Lets the disabled button repaint before the work starts.
        QCoreApplication::processEvents();
        GenerateItemNames();
    } catch (...) {
        enableAgain();
        throw;
    }
    enableAgain();
}

void TScrivelMainForm::GenerateItemNames()
{
    GenerateItemNameList(ElemFile->FileName(), PathFile->FileName(), folder_, ItemList, PathData, showMessage_);
}

void TScrivelMainForm::sSkinProvider1TitleButtons0MouseUp()
{
    ShowHtmlPage(UpdateHistoryHtml, HistoryFrm->History);
    HistoryFrm->exec();
}

void TScrivelMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Always a copy: a source that honours a move would delete the dropped file.
    if ((event->possibleActions() & Qt::CopyAction) && !FirstDroppedFile(event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TScrivelMainForm::dropEvent(QDropEvent* event)
{
    // A name the picker refuses is reported; the pickers keep their text.
    RunReportingErrors([&] { WMDropFiles(*event); });
}

void TScrivelMainForm::WMDropFiles(QDropEvent& Message)
{
    const QString name = FirstDroppedFile(Message.mimeData()).left(DroppedNameLength);
    if (name.isEmpty())
        return;
    // Anywhere in the path, folders included, in any case.
    if (LowerCaseUnits(name).contains(QLatin1String("path.data")))
        PathFile->SetFileName(name);
    else
        ElemFile->SetFileName(name);
    Message.setDropAction(Qt::CopyAction);
    Message.accept();
}

void TScrivelMainForm::keyPressEvent(QKeyEvent* event)
{
    if (!PressFocusedButton(*this, event))
        QWidget::keyPressEvent(event);
}

void TScrivelMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CentreOnFirstShow(*this, centred_);
    // A restore from minimised, or the window system mapping the window again, leaves
    // the focus where the user left it, as Windows does; only an opening moves it.
    if (event->spontaneous())
        return;
    FocusFirstControl(*this);
}
