#pragma once
// A framed group of radio buttons, one per item, stacked in one column; the chosen
// item is read and set by its index, as a Windows radio group is, and it takes the
// keyboard as one (JoinAsRadioGroup).
//
// The items share the height below the caption evenly and follow the group's size,
// unless the caller puts them in rows of its own with PlaceItems.

#include <QGroupBox>
#include <QList>

#include <functional>

class QAbstractButton;
class QButtonGroup;

// Makes Buttons one group for the keyboard, as radio buttons are on Windows: one tab
// stop, the chosen button (the first usable one when none is chosen), and the arrow
// keys choose the next or previous button and move the focus with it, round from the
// last to the first. Disabled and hidden buttons are passed over. Lives as long as
// Owner.
void JoinAsRadioGroup(const QList<QAbstractButton*>& Buttons, QObject* Owner);

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent);

    // -1 when no item is chosen.
    int ItemIndex() const;
    // An index outside the items clears the choice.
    void SetItemIndex(int Index);
    QAbstractButton* Item(int Index) const;
    int Count() const;

    // Puts item i at RowAt(i), and keeps it there whatever the group's size.
    void PlaceItems(const std::function<QRect(int)>& RowAt);
    // Names each item "<the group's objectName>Item<index>", for translation rows
    // and tests that look items up by name.
    void NameItems();
    void SetItemFont(const QFont& Font);
    // The caption sits on the frame's top line, as on a Windows group frame, which
    // leaves two items room inside a group 50 pixels high.
    void PutCaptionOnFrameLine();

signals:
    // The user clicked an item; not sent when SetItemIndex chooses one.
    void ItemClicked(int Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SpreadItems();
    void FitItemText(QAbstractButton* item, int itemWidth) const;

    QButtonGroup* items_;
    bool placedByCaller_ = false;
};
