#pragma once
// A virtual report list view drawn by its owner: it holds no items, asks for the
// texts of a row when it needs them, and lets a handler paint each row in place of
// its own drawing. Columns have captions and pixel widths; the row height follows
// the height of a shared small-image list when one is set.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include <functional>
#include <vector>

class QAbstractItemModel;
class TImageList;

// One row as the view hands it to its handlers.
struct TListItem {
    int Index = -1;
    QString Caption;       // column 0
    QStringList SubItems;  // columns 1, 2, ...
    bool Selected = false;
    QRect DisplayRect;  // the whole row across all columns, in viewport coordinates
};

struct TCustomDrawState {
    bool Focused = false;
};

class TReportListView : public QTreeView {
    Q_OBJECT
public:
    explicit TReportListView(QWidget* Parent = nullptr);

    struct Column {
        QString Caption;
        int Width = 0;
    };
    void SetColumns(const std::vector<Column>& Columns);
    int ColumnCount() const;
    int ColumnWidth(int Index) const;
    QString ColumnCaption(int Index) const;
    void SetColumnCaption(int Index, const QString& Caption);

    int ItemCount() const;
    void SetItemCount(int Count);

    // The focused and selected row, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int Index);
    // Scrolls just far enough for the row to be at least partly visible.
    void MakeVisible(int Index);

    // The small-image list, which may be shared with other views; null for none. Rows are
    // as high as the list, and are laid out again when its height changes.
    TImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TImageList* Images);
    // The list's height, or a line of the view's font when it has none.
    int RowHeight() const;

    // The painter of the row being drawn; valid only inside OnCustomDrawItem.
    QPainter* Canvas() const { return canvas_; }

    std::function<void(TListItem& Item)> OnData;
    std::function<void(TReportListView* Sender, TListItem& Item, const TCustomDrawState& State, bool& DefaultDraw)>
        OnCustomDrawItem;
    std::function<void(TReportListView* Sender, TListItem& Item, int SubItem, const TCustomDrawState& State,
                       bool& DefaultDraw)>
        OnCustomDrawSubItem;
    // A double click of the left button.
    std::function<void()> OnDblClick;

    // The texts of row Index, as OnData gives them.
    TListItem Item(int Index) const;

    // Runs the owner's drawing of one row on Painter; DefaultDraw comes back true when
    // the owner left the row to the view.
    void CustomDrawItem(QPainter& Painter, TListItem& Item, const TCustomDrawState& DrawState, bool& DefaultDraw) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QAbstractItemModel* model_;
    std::vector<Column> columns_;
    int itemCount_ = 0;
    TImageList* smallImages_ = nullptr;
    QMetaObject::Connection heightWatch_;
    // Set only while the owner draws a row (Canvas).
    mutable QPainter* canvas_ = nullptr;
};
