#pragma once
// A read-only view of a long plain text, row by row: it keeps the text as given
// (shared, not copied) and where each row starts, and lays out only the rows in
// sight, so a text of a million lines shows at once. A line wider than the view
// wraps after the last path separator ('/' or '\') or space that fits, or else after
// the last character that fits; nothing scrolls sideways. Text can be selected with
// the mouse (Shift extends) or all at once (Ctrl+A) and copied (Ctrl+C), as it was
// given, without the wrapping. Lines end at LF; a CR before it is not shown. Keys the
// view does not use (Enter, Esc) go on to its window.

#include <QAbstractScrollArea>
#include <QString>

#include <unordered_map>
#include <vector>

class TTextLinesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TTextLinesView(const QString& Text, QWidget* Parent = nullptr);

    // The rows as the view's present width wraps them.
    qsizetype RowCount();
    QString RowText(qsizetype Row);
    // The selection with LF between its lines.
    QString SelectedText() const;
    void SelectAll();
    // Puts the selection on the clipboard.
    void Copy() const;
    // The view's width that shows the widest of the first lines without wrapping.
    int WidthForFirstLines() const;
    // The view's height that shows every row when the view is Width wide, or Limit
    // when that is less.
    int HeightForWidth(int Width, int Limit) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Each character's advance, measured once: a wrap adds them up instead of laying
    // out every line.
    const float* AdvanceTable() const;
    // The advance of the character at At: Table's (AdvanceTable's), or measured now.
    float Advance(const float* Table, qsizetype At) const
    {
        const float known = Table[text_.constData()[At].unicode()];
        return known >= 0 ? known : MeasureAdvance(At);
    }
    float MeasureAdvance(qsizetype At) const;
    qreal LineWidth(qsizetype Start, qsizetype End) const;
    // Calls NextRow with the start of each row after the row that starts at From, in
    // order, as the text wraps at Room, until NextRow returns false or the text ends.
    // Where a row starts is all the wrap needs to go on from there.
    template <typename RowSink>
    void WrapFrom(qsizetype From, qreal Room, RowSink&& NextRow) const;
    // Wraps the line on from Start, where a row of it starts; returns where the line
    // ends, or -1 when NextRow stopped the wrap.
    template <typename RowSink>
    qsizetype WrapLine(qsizetype Start, qreal Room, RowSink& NextRow) const;
    // The room for text in a row of a view Width wide; the scroll bar's room is
    // always kept, so that showing it never wraps the text anew.
    qreal TextRoom(int Width) const;
    void WrapForPresentWidth();
    qsizetype RowStart(qsizetype Row) const;
    qsizetype RowEnd(qsizetype Row) const;
    bool RowEndsLine(qsizetype Row) const;
    qsizetype FirstRowInSight() const;
    int RowsInSight() const;
    qsizetype OffsetAt(QPoint At);
    void UpdateScrollRange();

    QString text_;
    mutable std::vector<float> advances_;
    // Those of characters outside the basic plane, a row's rewrap measuring them anew.
    mutable std::unordered_map<char32_t, float> pairAdvances_;
    // The rows at the present width: their count and the start of every RowsPerMark-th
    // row. The rows between two marks are wrapped anew when asked for, a block at a time,
    // so that a text of millions of rows costs a few bytes per block, not per row.
    qsizetype rowCount_ = 1;
    std::vector<qsizetype> rowMarks_{0};
    qreal wrappedAt_ = -1;
    // The starts of the rows of the block last asked for, and of the row after it.
    mutable qsizetype blockFirstRow_ = -1;
    mutable std::vector<qsizetype> blockStarts_;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
};
