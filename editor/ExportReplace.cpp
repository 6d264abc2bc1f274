#include "ExportReplace.h"

#include "DarkSkin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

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

TExportReplaceForm::TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), items_(new QButtonGroup(this))
{
    for (int index = 0; index < Items.size(); ++index)
        items_->addButton(new QRadioButton(Items[index], this), index);
}

int TExportReplaceForm::TRadioGroup::ItemIndex() const
{
    return items_->checkedId();
}

void TExportReplaceForm::TRadioGroup::SetItemIndex(int Index)
{
    if (QAbstractButton* item = Item(Index)) {
        item->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button go otherwise.
    items_->setExclusive(false);
    for (QAbstractButton* item : items_->buttons())
        item->setChecked(false);
    items_->setExclusive(true);
}

QAbstractButton* TExportReplaceForm::TRadioGroup::Item(int Index) const
{
    return items_->button(Index);
}

int TExportReplaceForm::TRadioGroup::Count() const
{
    return static_cast<int>(items_->buttons().size());
}

void TExportReplaceForm::TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void TExportReplaceForm::TRadioGroup::ArrangeItems()
{
    // The items share the height below the caption line evenly, with what does not
    // divide split above and below them.
    const int count = Count();
    if (count == 0)
        return;
    const int textHeight = fontMetrics().height();
    const int free = height() - textHeight - 5;
    const int itemHeight = free / count;
    const int topMargin = textHeight + 1 + (free % count) / 2;
    const int itemWidth = width() - 10;
    for (int index = 0; index < count; ++index) {
        QAbstractButton* item = Item(index);
        item->setGeometry(8, topMargin + index * itemHeight, itemWidth, itemHeight);
        FitItemText(item, itemWidth);
    }
}

void TExportReplaceForm::TRadioGroup::FitItemText(QAbstractButton* item, int itemWidth) const
{
    // The skin font runs a little wider than the layout's Tahoma: a text that would
    // be cut is set up to half a pixel tighter per character instead.
    item->setFont(font());
    const qsizetype characters = item->text().size();
    const int overflow = item->sizeHint().width() - itemWidth;
    if (overflow <= 0 || characters == 0)
        return;
    QFont tighter = font();
    tighter.setLetterSpacing(QFont::AbsoluteSpacing,
                             -std::min(0.5, static_cast<double>(overflow) / static_cast<double>(characters) + 0.05));
    item->setFont(tighter);
}

TExportReplaceForm::TExportReplaceForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ExportReplaceForm"));
    setWindowTitle(QStringLiteral("Экспорт / замена элементов во второй файл"));
    setFont(SkinFont());
    setFixedSize(493, 201);

    IdParam = new TRadioGroup(
        QStringLiteral("Тип операции"),
        {QStringLiteral("Замена: новые ID добавлять без изменения (если не заняты), существующие - заменять"),
         QStringLiteral("Замена: новые ID добавлять с заменой ID, существующие - заменять"),
         QStringLiteral("Экспорт: добавлять с заменой занятых ID"), QStringLiteral("Экспорт: добавлять с заменой всех ID")},
        this);
    IdParam->setObjectName(QStringLiteral("IdParam"));
    IdParam->setGeometry(4, 2, 485, 91);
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
    ModTyp->SetItemIndex(0);

    newid = new QLineEdit(QStringLiteral("28000"), this);
    newid->setObjectName(QStringLiteral("newid"));
    newid->setGeometry(397, 117, 49, 22);
    newid->setFont(LargerSkinFont());

    newidLabel = new QLabel(QStringLiteral("новый ID начинать с"), this);
    newidLabel->setBuddy(newid);
    newidLabel->adjustSize();
    constexpr int BoundLabelGap = 4;
    newidLabel->move(newid->x() - BoundLabelGap - newidLabel->width(),
                     newid->y() + (newid->height() - newidLabel->height()) / 2);

    sBitBtn13 = new QPushButton(QStringLiteral("Начать экспорт / замену"), this);
    sBitBtn13->setObjectName(QStringLiteral("sBitBtn13"));
    sBitBtn13->setGeometry(4, 159, 485, 41);
    sBitBtn13->setFont(LargerSkinFont());
    sBitBtn13->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    sBitBtn13->setIconSize(QSize(32, 32));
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

void TExportReplaceForm::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button, so Esc does nothing; only the close box cancels.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TExportReplaceForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}
