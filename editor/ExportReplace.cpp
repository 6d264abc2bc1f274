#include "ExportReplace.h"

#include "BoundLabel.h"
#include "DarkSkin.h"
#include "DialogSupport.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TExportReplaceForm* ExportReplaceForm = nullptr;

namespace {

// The layout was made for Tahoma 12 px on the edit and the button; one pixel less
// of the skin font, as the skin font itself is for Tahoma 11 px.
QFont LargerSkinFont()
{
    QFont font = SkinFont();
    font.setPixelSize(font.pixelSize() + 1);
    return font;
}

}  // namespace

TExportReplaceForm::TExportReplaceForm(QWidget* Parent) : TDialogForm(Parent, Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ExportReplaceForm"));
    setWindowTitle(QStringLiteral("Экспорт / замена элементов во второй файл"));
    setFixedSize(493, 201);

    IdParam = new TRadioGroup(
        QStringLiteral("Тип операции"),
        {QStringLiteral("Замена: новые ID добавлять без изменения (если не заняты), существующие - заменять"),
         QStringLiteral("Замена: новые ID добавлять с заменой ID, существующие - заменять"),
         QStringLiteral("Экспорт: добавлять с заменой занятых ID"),
         QStringLiteral("Экспорт: добавлять с заменой всех ID")},
        this);
    IdParam->setObjectName(QStringLiteral("IdParam"));
    IdParam->setGeometry(4, 2, 485, 91);
    IdParam->PutCaptionOnFrameLine();
    // Its own background, so the check boxes over it stand on the group's colour.
    IdParam->setAutoFillBackground(true);
    IdParam->SetItemIndex(3);

    // Siblings created after the group, so they lie on top of its right-hand part.
    ExportNewCheck = new QCheckBox(QStringLiteral("Только новые"), this);
    ExportNewCheck->setObjectName(QStringLiteral("ExportNewCheck"));
    ExportNewCheck->setGeometry(255, 60, 97, 19);
    ExportNewCheck->setEnabled(false);
    connect(ExportNewCheck, &QCheckBox::toggled, this, &TExportReplaceForm::ExportNewCheckClick);

    PassBlankCheck = new QCheckBox(QStringLiteral("Пропускать пустые"), this);
    PassBlankCheck->setObjectName(QStringLiteral("PassBlankCheck"));
    PassBlankCheck->setGeometry(358, 60, 124, 19);
    PassBlankCheck->setEnabled(false);

    ModTyp = new TRadioGroup(
        QStringLiteral("Параметры экспорта / замены"),
        {QStringLiteral("Обработка только выделенных элементов"), QStringLiteral("Обработка всех элементов")}, this);
    ModTyp->setObjectName(QStringLiteral("ModTyp"));
    ModTyp->setGeometry(4, 96, 253, 57);
    ModTyp->PutCaptionOnFrameLine();
    ModTyp->SetItemIndex(0);

    newid = new QLineEdit(QStringLiteral("28000"), this);
    newid->setObjectName(QStringLiteral("newid"));
    newid->setGeometry(397, 117, 49, 22);
    newid->setFont(LargerSkinFont());

    newidLabel = new QLabel(QStringLiteral("новый ID начинать с"), this);
    newidLabel->setBuddy(newid);
    PlaceFittedBoundLabel(*newidLabel, *newid, 4);

    sBitBtn13 = MakeGlyphButton(this, QStringLiteral("sBitBtn13"), QStringLiteral("Начать экспорт / замену"),
                                QRect(4, 159, 485, 41), style()->standardIcon(QStyle::SP_ArrowForward), 32);
    sBitBtn13->setFont(LargerSkinFont());
    // The button's modal result is OK: no handler of its own.
    connect(sBitBtn13, &QPushButton::clicked, this, &QDialog::accept);
}

void TExportReplaceForm::ExportNewCheckClick()
{
    if (ExportNewCheck->isChecked()) {
        PassBlankCheck->setEnabled(true);
        ModTyp->SetItemIndex(1);
    } else {
        // Its check mark stays, and the scope is not put back.
        PassBlankCheck->setEnabled(false);
    }
}
