/*
 * Builds the update-history dialog: a frameless text browser that fills the window edge to edge,
 * and a caption table whose active language is set once construction ends.
 */
#include "history.h"

#include "ElementOffset.h"

#include <QTextBrowser>
#include <QVBoxLayout>

THistoryFrm* HistoryFrm = nullptr;

THistoryFrm::THistoryFrm(QWidget* Parent)
    : TDialogForm(Parent, Qt::WindowMaximizeButtonHint),
      History(new QTextBrowser(this)),
      siLang(this, {QStringLiteral("Русский"), QStringLiteral("English"), QStringLiteral("Português"),
                    QStringLiteral("Chinese"), QStringLiteral("Spanish")})
{
    setObjectName(QStringLiteral("HistoryFrm"));
    setWindowTitle(QStringLiteral("История обновлений..."));
    resize(791, 479);

    History->setObjectName(QStringLiteral("History"));
    History->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(History);

    // Chinese and Spanish have no text: they keep the design caption.
    siLang.AddRow(QString(), {QStringLiteral("История обновлений..."), QStringLiteral("Updates history..."),
                              QStringLiteral("Atualiza a história ..."), QString(), QString()});
    // Runs after the caption row is added, so the language choice has a row to apply to the
    // caption.
    FormCreate();
}

void THistoryFrm::FormCreate()
{
    // The index follows the order of the five languages given to siLang: 0 is Russian, 1 English,
    // 2 Portuguese.
    siLang.SetActiveLanguage(LangIndex);
}
