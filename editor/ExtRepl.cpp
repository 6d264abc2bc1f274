#include "ExtRepl.h"

#include "DarkSkin.h"
#include "DialogSupport.h"
#include "Glyphs.h"
#include "RadioGroup.h"

#include <QLabel>
#include <QPushButton>

TExtReplForm* ExtReplForm = nullptr;

TExtReplForm::TExtReplForm(QWidget* Parent) : TDialogForm(Parent, Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ExtReplForm"));
    setWindowTitle(QStringLiteral("Расширенная замена по полю..."));
    setFixedSize(368, 129);

    ModTyp = new TRadioGroup(QStringLiteral("Параметры замены"),
                             {QStringLiteral("Замена значения поля во втором файле в выделенных элементах"),
                              QStringLiteral("Замена значения поля во втором файле во всех элементах")},
                             this);
    ModTyp->setObjectName(QStringLiteral("ModTyp"));
    ModTyp->NameItems();
    ModTyp->setGeometry(1, 2, 363, 50);
    ModTyp->PutCaptionOnFrameLine();
    ModTyp->PlaceItems([](int index) { return QRect(8, 15 + 16 * index, 351, 16); });
    // The skin's font is wider than the one the layout was made for, and these item
    // texts would be cut off: a pixel smaller, they fit.
    QFont itemFont = SkinFont();
    itemFont.setPixelSize(9);
    ModTyp->SetItemFont(itemFont);
    ModTyp->SetItemIndex(0);

    // Drawn in the skin's text colour, as a skinned label is: the design's black
    // would vanish on the dark window.
    sLabel1 = new QLabel(QStringLiteral("Поиск элемента во втором файле осуществляется по ID, если такой айди не будет "
                                        "найден - замены значения поля не будет."),
                         this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setGeometry(1, 54, 363, 30);
    sLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    sLabel1->setWordWrap(true);

    sBitBtn13 = MakeGlyphButton(this, QStringLiteral("sBitBtn13"), QStringLiteral("Модифицировать"),
                                QRect(1, 86, 363, 41), Glyph(QStringLiteral("Replace.png")), 32);
    connect(sBitBtn13, &QPushButton::clicked, this, &TExtReplForm::sBitBtn13Click);
}

void TExtReplForm::sBitBtn13Click()
{
    accept();
}
