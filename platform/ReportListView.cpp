/*
 * Shows a virtual list in report form, as a flat QTreeView whose table model keeps no texts. For
 * each cell shown, the model asks the view's Item, and through it OnData. SetItemCount sets how
 * many rows there are, and the delegate sizes them from RowHeight, which follows the small-image
 * list. drawRow offers each row, then each cell, to the owner's draw handlers, and paints the
 * default only when both leave it to the view. Selection is one whole row, read and set by row
 * number.
 */
#include "ReportListView.h"

#include "ImageList.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

// The view's rows on demand: texts come from OnData when asked for. It reads the view
// only through its public counts, captions and rows.
class ReportListModel : public QAbstractTableModel {
public:
    explicit ReportListModel(TReportListView* view) : QAbstractTableModel(view), view_(view) {}

    // A valid parent has no children, so the tree stays one flat level.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : view_->ItemCount(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : view_->ColumnCount(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Each text requested builds the row again through Item, so OnData runs once per cell
        // shown.
        const TListItem item = view_->Item(index.row());
        if (index.column() == 0)
            return item.Caption;
        // Column 1 is SubItems[0]. A column past the item's sub-items reads as empty: a row with
        // one sub-item shows nothing in column 3.
        return index.column() - 1 < item.SubItems.size() ? item.SubItems[index.column() - 1] : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= view_->ColumnCount())
            return {};
        return view_->ColumnCaption(section);
    }
    void Reset()
    {
        // Nothing changes between the two calls, since the counts live in the view; the reset only
        // makes attached views ask for the counts and every cell again.
        beginResetModel();
        endResetModel();
    }

private:
    const TReportListView* view_;
};

// Rows as high as the small-image list says.
class ReportRowDelegate : public QStyledItemDelegate {
public:
    explicit ReportRowDelegate(TReportListView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(view_->RowHeight());
        return size;
    }

private:
    const TReportListView* view_;
};

TReportListView::TReportListView(QWidget* Parent) : QTreeView(Parent), model_(new ReportListModel(this))
{
    setModel(model_);
    setItemDelegate(new ReportRowDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Columns keep exactly the widths SetColumns gives: none is stretched, and a width of 0 is
    // kept.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
}

void TReportListView::SetColumns(const std::vector<Column>& Columns)
{
    columns_ = Columns;
    static_cast<ReportListModel*>(model_)->Reset();
    // After the reset, each column is sized from columns_ again; SetItemCount does the same after
    // its own reset.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        header()->resizeSection(static_cast<int>(i), columns_[i].Width);
}

int TReportListView::ColumnCount() const
{
    return static_cast<int>(columns_.size());
}

int TReportListView::ColumnWidth(int Index) const
{
    // This reads the header, not columns_, so a width the user dragged counts.
    return Index >= 0 && Index < ColumnCount() ? header()->sectionSize(Index) : 0;
}

QString TReportListView::ColumnCaption(int Index) const
{
    return Index >= 0 && Index < ColumnCount() ? columns_[static_cast<std::size_t>(Index)].Caption : QString();
}

void TReportListView::SetColumnCaption(int Index, const QString& Caption)
{
    if (Index < 0 || Index >= ColumnCount())
        return;
    columns_[static_cast<std::size_t>(Index)].Caption = Caption;
    model_->headerDataChanged(Qt::Horizontal, Index, Index);
}

int TReportListView::ItemCount() const
{
    return itemCount_;
}

void TReportListView::SetItemCount(int Count)
{
    itemCount_ = std::max(0, Count);
    static_cast<ReportListModel*>(model_)->Reset();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        header()->resizeSection(static_cast<int>(i), columns_[i].Width);
}

int TReportListView::ItemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TReportListView::SetItemIndex(int Index)
{
    // An out-of-range index only clears the selection, so ItemIndex becomes -1.
    if (Index < 0 || Index >= itemCount_) {
        clearSelection();
        return;
    }
    const QModelIndex row = model_->index(Index, 0);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TReportListView::MakeVisible(int Index)
{
    if (Index < 0 || Index >= itemCount_)
        return;
    const QModelIndex row = model_->index(Index, 0);
    // A row that shows at least in part stays where it is.
    if (visualRect(row).intersects(viewport()->rect()))
        return;
    scrollTo(row, QAbstractItemView::EnsureVisible);
}

void TReportListView::SetSmallImages(TImageList* Images)
{
    // Drops the watch on the previous list, so that list's later height changes no longer lay out
    // this view.
    disconnect(heightWatch_);
    smallImages_ = Images;
    // Queued: the height mostly changes while a row is being painted, maybe one of this view.
    if (Images)
        heightWatch_ = connect(
            Images, &TImageList::HeightChanged, this, [this] { doItemsLayout(); }, Qt::QueuedConnection);
    doItemsLayout();
}

int TReportListView::RowHeight() const
{
    if (smallImages_)
        return smallImages_->Height();
    return fontMetrics().height() + 2;
}

TListItem TReportListView::Item(int Index) const
{
    TListItem item;
    item.Index = Index;
    // OnData fills the item knowing its Index. Outside the rows, or with no handler, the item
    // comes back as made, with only Index set.
    if (OnData && Index >= 0 && Index < itemCount_)
        OnData(item);
    return item;
}

void TReportListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TListItem item = Item(index.row());
    item.Selected = selectionModel()->isRowSelected(index.row(), QModelIndex());
    int width = 0;
    for (int column = 0; column < ColumnCount(); ++column)
        width += ColumnWidth(column);
    // The rect spans all columns, shifted left by the horizontal scroll. Columns of 100 and 50,
    // scrolled by 30, give x = -30 and width 150.
    item.DisplayRect = QRect(-horizontalOffset(), option.rect.top(), width, option.rect.height());
    TCustomDrawState state;
    state.Focused = currentIndex().row() == index.row() && hasFocus();

    bool defaultDraw = true;
    // The row handler may clear defaultDraw to paint the row itself, in which case nothing else is
    // drawn.
    CustomDrawItem(*painter, item, state, defaultDraw);
    if (!defaultDraw)
        return;
    // Each cell may still be left to the owner.
    if (OnCustomDrawSubItem) {
        // One flag is shared by every cell, so a single cell kept by the owner skips the default
        // drawing of the whole row. Indices run from 0 to SubItems.size() - 1.
        bool cellsDefault = true;
        for (int subItem = 0; subItem < item.SubItems.size(); ++subItem)
            OnCustomDrawSubItem(const_cast<TReportListView*>(this), item, subItem, state, cellsDefault);
        if (!cellsDefault)
            return;
    }
    QTreeView::drawRow(painter, option, index);
}

void TReportListView::CustomDrawItem(QPainter& Painter, TListItem& Item, const TCustomDrawState& DrawState,
                                     bool& DefaultDraw) const
{
    if (!OnCustomDrawItem)
        return;
    // Saving the painter keeps pens, brushes and clips set by the handler out of the default
    // drawing.
    Painter.save();
    canvas_ = &Painter;
    // Release clears canvas_ and restores the painter whether the handler returns or throws, so
    // canvas_ is set only while the handler runs.
    struct Release {
        const TReportListView* view;
        QPainter& painter;
        ~Release()
        {
            view->canvas_ = nullptr;
            painter.restore();
        }
    } release{this, Painter};
    OnCustomDrawItem(const_cast<TReportListView*>(this), Item, DrawState, DefaultDraw);
}

void TReportListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a left-button double click reaches OnDblClick, after the base class has handled it.
    QTreeView::mouseDoubleClickEvent(event);
    // A double click is the left button's, as on Windows.
    if (OnDblClick && event->button() == Qt::LeftButton)
        OnDblClick();
}
