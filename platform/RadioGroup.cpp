/*
 * Gives a set of buttons the keyboard behaviour of one radio group, and builds TRadioGroup on top
 * of it. RadioKeys filters each button's events. Changes to a button's enabled, shown or checked
 * state move the single tab stop. A bare arrow key focuses and clicks the next usable button.
 * TRadioGroup puts one QRadioButton per item into a QButtonGroup, using the item's index as the
 * button's id, and hands those buttons to JoinAsRadioGroup. Unless PlaceItems has run, each resize
 * spreads the items down the frame.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace {

class RadioKeys : public QObject {
public:
    // Connecting toggled makes the tab stop follow the checked button, whether the user or the
    // code chose it. The final call places it before any button changes.
    RadioKeys(const QList<QAbstractButton*>& Buttons, QObject* Owner) : QObject(Owner)
    {
        for (QAbstractButton* button : Buttons) {
            buttons_.append(button);
            button->installEventFilter(this);
            connect(button, &QAbstractButton::toggled, this, &RadioKeys::PlaceTabStop);
        }
        PlaceTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Enabling, disabling, showing and hiding change what Usable says, so the tab stop is
        // placed again. The event still goes on to the button.
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            PlaceTabStop();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only a bare arrow key moves the choice; the keypad's arrows count as bare. With
            // Shift, Ctrl or Alt the key is left to the button.
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                break;
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                ChooseNext(static_cast<QAbstractButton*>(watched), 1);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Left:
                ChooseNext(static_cast<QAbstractButton*>(watched), -1);
                return true;
            default:
                break;
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool Usable(const QAbstractButton* button)
    {
        // A button already destroyed (the group going away) is no longer one.
        return button && !button->isHidden() && button->isEnabledTo(button->parentWidget());
    }

    // Tab and Shift+Tab stop only at the chosen button; a click still focuses any.
    void PlaceTabStop()
    {
        // The checked usable button wins; until one is found, the first usable one is held. With A
        // disabled, B usable and C checked, entry becomes B, then C, and the loop stops there.
        QAbstractButton* entry = nullptr;
        for (QAbstractButton* button : buttons_) {
            if (Usable(button) && (button->isChecked() || !entry))
                entry = button;
            if (entry && entry->isChecked())
                break;
        }
        // Destroyed buttons read as null through QPointer and are skipped. With no usable button,
        // every button gets click focus only.
        for (QAbstractButton* button : buttons_) {
            if (button)
                button->setFocusPolicy(button == entry ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    void ChooseNext(QAbstractButton* from, int step)
    {
        const auto count = buttons_.size();
        // The index wraps both ways: with four buttons, a step of -1 from index 0 gives ((0 - 1) %
        // 4 + 4) % 4 = 3, the last one. Only count - 1 others are tried, so the starting button is
        // never chosen again.
        const qsizetype start = buttons_.indexOf(QPointer<QAbstractButton>(from));
        for (qsizetype distance = 1; distance < count; ++distance) {
            QAbstractButton* candidate = buttons_[((start + step * distance) % count + count) % count];
            if (!Usable(candidate))
                continue;
            candidate->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // A click, as the user's: the group reports the item it chose.
            candidate->click();
            return;
        }
    }

    QList<QPointer<QAbstractButton>> buttons_;
};

}  // namespace

void JoinAsRadioGroup(const QList<QAbstractButton*>& Buttons, QObject* Owner)
{
    // Owner, as the filter's parent, deletes it.
    new RadioKeys(Buttons, Owner);
}

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), items_(new QButtonGroup(this))
{
    // Each button's id is its item index, so checkedId and button() translate directly between
    // indices and buttons.
    for (int index = 0; index < Items.size(); ++index)
        items_->addButton(new QRadioButton(Items[index], this), index);
    // idClicked comes only from clicks (the user's or ChooseNext's), not from setChecked. That is
    // why SetItemIndex sends no ItemClicked.
    connect(items_, &QButtonGroup::idClicked, this, &TRadioGroup::ItemClicked);
    JoinAsRadioGroup(items_->buttons(), this);
}

int TRadioGroup::ItemIndex() const
{
    return items_->checkedId();
}

void TRadioGroup::SetItemIndex(int Index)
{
    // button() returns null for an id no item has, which sends an out-of-range index on to the
    // clearing below.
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
    // For a group 50 high, with a 13-pixel font line and two items, free = 50 - 13 - 5 = 32. Each
    // item is then 16 high, starting at 14. With three items each is 10 high, and the 2 pixels
    // left over put 1 above, so they start at 15.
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
    // The spacing is the overflow spread over the characters plus 0.05, capped at 0.5. For
    // example, 6 pixels over 20 characters gives -0.35, while 20 pixels over 10 characters is held
    // at -0.5.
    tighter.setLetterSpacing(QFont::AbsoluteSpacing,
                             -std::min(0.5, static_cast<double>(overflow) / static_cast<double>(characters) + 0.05));
    item->setFont(tighter);
}
