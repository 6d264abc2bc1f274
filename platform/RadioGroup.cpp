#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <algorithm>

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), items_(new QButtonGroup(this))
{
    for (int index = 0; index < Items.size(); ++index)
        items_->addButton(new QRadioButton(Items[index], this), index);
    connect(items_, &QButtonGroup::idClicked, this, &TRadioGroup::ItemClicked);
}

int TRadioGroup::ItemIndex() const
{
    return items_->checkedId();
}

void TRadioGroup::SetItemIndex(int Index)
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

QAbstractButton* TRadioGroup::Item(int Index) const
{
    return items_->button(Index);
}

int TRadioGroup::Count() const
{
    return static_cast<int>(items_->buttons().size());
}

void TRadioGroup::PlaceItems(const std::function<QRect(int)>& RowAt)
{
    placedByCaller_ = true;
    for (int index = 0; index < Count(); ++index)
        Item(index)->setGeometry(RowAt(index));
}

void TRadioGroup::NameItems()
{
    for (int index = 0; index < Count(); ++index)
        Item(index)->setObjectName(objectName() + QStringLiteral("Item%1").arg(index));
}

void TRadioGroup::SetItemFont(const QFont& Font)
{
    for (QAbstractButton* item : items_->buttons())
        item->setFont(Font);
}

void TRadioGroup::PutCaptionOnFrameLine()
{
    setStyleSheet(
        QStringLiteral("QGroupBox { margin-top: 6px; border: 1px solid #555555; border-radius: 2px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0px 2px; }"));
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    if (!placedByCaller_)
        SpreadItems();
}

void TRadioGroup::SpreadItems()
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

void TRadioGroup::FitItemText(QAbstractButton* item, int itemWidth) const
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
