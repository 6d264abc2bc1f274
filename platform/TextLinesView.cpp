#include "TextLinesView.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room between the frame and the text on every side: glyphs such as "_" reach below
// their row, and the last row's must not be cut by the frame.
constexpr int TextMargin = 4;
// Lines measured for the width the view asks for.
constexpr qsizetype MeasuredLines = 200;
// The rows of a block, wrapped anew when one of them is shown: enough for a screenful,
// few enough to wrap in no time.
constexpr qsizetype RowsPerMark = 64;

bool MayBreakAfter(char16_t Unit)
{
    return Unit == u'/' || Unit == u'\\' || Unit == u' ';
}

}  // namespace

TTextLinesView::TTextLinesView(const QString& Text, QWidget* Parent) : QAbstractScrollArea(Parent), text_(Text)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
}

const float* TTextLinesView::AdvanceTable() const
{
    if (advances_.empty()) {
        advances_.assign(0x10000, -1.0F);
        // A CR is not shown; a low surrogate counts with the high one before it.
        advances_[u'\r'] = 0;
        std::fill(advances_.begin() + 0xDC00, advances_.begin() + 0xE000, 0.0F);
    }
    return advances_.data();
}

float TTextLinesView::MeasureAdvance(qsizetype At) const
{
    const char16_t unit = text_[At].unicode();
    if (QChar::isHighSurrogate(unit)) {
        const bool paired = At + 1 < text_.size() && text_[At + 1].isLowSurrogate();
        const char32_t code = paired ? QChar::surrogateToUcs4(unit, text_[At + 1].unicode()) : unit;
        const auto [pair, added] = pairAdvances_.try_emplace(code, 0.0F);
        if (added)
            pair->second = static_cast<float>(QFontMetricsF(font()).horizontalAdvance(text_.mid(At, paired ? 2 : 1)));
        return pair->second;
    }
    return advances_[unit] = static_cast<float>(QFontMetricsF(font()).horizontalAdvance(QChar(unit)));
}

qreal TTextLinesView::LineWidth(qsizetype Start, qsizetype End) const
{
    const float* table = AdvanceTable();
    qreal width = 0;
    for (qsizetype at = Start; at < End; ++at)
        width += Advance(table, at);
    return width;
}

template <typename RowSink>
qsizetype TTextLinesView::WrapLine(qsizetype Start, qreal Room, RowSink& NextRow) const
{
    const QChar* units = text_.constData();
    const float* table = AdvanceTable();
    qsizetype rowStart = Start;
    qreal width = 0;
    qsizetype breakAt = -1;
    qsizetype at = Start;
    for (; at < text_.size() && units[at] != QLatin1Char('\n'); ++at) {
        const qreal advance = Advance(table, at);
        // A character of no width (a CR, the second half of a pair) never starts a row:
        // it can only follow a lone character wider than the room.
        if (width + advance > Room && advance > 0 && at > rowStart) {
            if (breakAt > rowStart) {
                // The part after the row's last separator moves on, measured from its
                // start as a wrap that begins there measures it.
                rowStart = breakAt;
                if (!NextRow(rowStart))
                    return -1;
                width = LineWidth(rowStart, at);
                breakAt = -1;
            }
            // The character goes with it only where both fit, so that every row fits and
            // a wrap from any row's start makes the rows that follow it here.
            if (width + advance > Room && at > rowStart) {
                rowStart = at;
                if (!NextRow(rowStart))
                    return -1;
                width = 0;
            }
        }
        width += advance;
        if (MayBreakAfter(units[at].unicode()))
            breakAt = at + 1;
    }
    return at;
}

qreal TTextLinesView::TextRoom(int Width) const
{
    return Width - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * TextMargin;
}

template <typename RowSink>
void TTextLinesView::WrapFrom(qsizetype From, qreal Room, RowSink&& NextRow) const
{
    const QChar* units = text_.constData();
    const float* table = AdvanceTable();
    for (qsizetype start = From;;) {
        // Most lines fit: adding up their advances tells, without looking for breaks. The
        // sum stops once past the room, so a long line costs its first row here, not its
        // whole length.
        qsizetype end = start;
        qreal width = 0;
        for (; end < text_.size() && units[end] != QLatin1Char('\n') && width <= Room; ++end)
            width += Advance(table, end);
        if (width > Room && (end = WrapLine(start, Room, NextRow)) < 0)
            return;
        if (end == text_.size() || !NextRow(end + 1))
            return;
        start = end + 1;
    }
}

void TTextLinesView::WrapForPresentWidth()
{
    const qreal room = TextRoom(width());
    if (room == wrappedAt_)
        return;
    blockFirstRow_ = -1;
    rowMarks_.assign(1, 0);
    rowCount_ = 1;
    WrapFrom(0, room, [this](qsizetype start) {
        if (rowCount_ % RowsPerMark == 0)
            rowMarks_.push_back(start);
        ++rowCount_;
        return true;
    });
    rowMarks_.shrink_to_fit();
    wrappedAt_ = room;
}

qsizetype TTextLinesView::RowCount()
{
    WrapForPresentWidth();
    return rowCount_;
}

qsizetype TTextLinesView::RowStart(qsizetype Row) const
{
    const qsizetype inBlock = Row - blockFirstRow_;
    if (blockFirstRow_ < 0 || inBlock < 0 || inBlock >= static_cast<qsizetype>(blockStarts_.size())) {
        blockFirstRow_ = Row - Row % RowsPerMark;
        blockStarts_.assign(1, rowMarks_[static_cast<std::size_t>(Row / RowsPerMark)]);
        // The block's rows and the next block's first, which ends the block's last row.
        WrapFrom(blockStarts_.front(), wrappedAt_, [this](qsizetype start) {
            blockStarts_.push_back(start);
            return static_cast<qsizetype>(blockStarts_.size()) <= RowsPerMark;
        });
    }
    return blockStarts_[static_cast<std::size_t>(Row - blockFirstRow_)];
}

bool TTextLinesView::RowEndsLine(qsizetype Row) const
{
    return Row + 1 < rowCount_ && text_[RowStart(Row + 1) - 1] == QLatin1Char('\n');
}

qsizetype TTextLinesView::RowEnd(qsizetype Row) const
{
    const qsizetype start = RowStart(Row);
    qsizetype end = Row + 1 < rowCount_ ? RowStart(Row + 1) : text_.size();
    if (RowEndsLine(Row)) {
        --end;
        if (end > start && text_[end - 1] == QLatin1Char('\r'))
            --end;
    }
    return end;
}

QString TTextLinesView::RowText(qsizetype Row)
{
    WrapForPresentWidth();
    const qsizetype start = RowStart(Row);
    return text_.mid(start, RowEnd(Row) - start);
}

QString TTextLinesView::SelectedText() const
{
    const qsizetype start = std::min(anchor_, cursor_);
    QString selected = text_.mid(start, std::max(anchor_, cursor_) - start);
    selected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return selected;
}

void TTextLinesView::SelectAll()
{
    anchor_ = 0;
    cursor_ = text_.size();
    viewport()->update();
}

void TTextLinesView::Copy() const
{
    if (anchor_ != cursor_)
        QGuiApplication::clipboard()->setText(SelectedText());
}

int TTextLinesView::WidthForFirstLines() const
{
    qreal widest = 0;
    qsizetype lines = 0;
    for (qsizetype start = 0; start <= text_.size() && lines < MeasuredLines; ++lines) {
        qsizetype end = text_.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text_.size();
        widest = std::max(widest, LineWidth(start, end));
        start = end + 1;
    }
    return static_cast<int>(std::ceil(widest)) + 2 * TextMargin + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int TTextLinesView::HeightForWidth(int Width, int Limit) const
{
    const int lineHeight = fontMetrics().lineSpacing();
    const int around = 2 * frameWidth() + 2 * TextMargin;
    // Rows counted only as far as Limit needs: the text may have millions of them.
    const qsizetype most = Limit / lineHeight + 1;
    qsizetype rows = 1;
    WrapFrom(0, TextRoom(Width), [&rows, most](qsizetype) { return ++rows < most; });
    return static_cast<int>(std::min<qsizetype>(Limit, rows * lineHeight + around));
}

qsizetype TTextLinesView::FirstRowInSight() const
{
    return verticalScrollBar()->value();
}

int TTextLinesView::RowsInSight() const
{
    return std::max(1, (viewport()->height() - 2 * TextMargin) / fontMetrics().lineSpacing());
}

void TTextLinesView::UpdateScrollRange()
{
    WrapForPresentWidth();
    const int inSight = RowsInSight();
    // A million rows fit a scroll bar's int range; a scroll step is one row.
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<qsizetype>(0, rowCount_ - inSight)));
    verticalScrollBar()->setPageStep(inSight);
}

qsizetype TTextLinesView::OffsetAt(QPoint At)
{
    WrapForPresentWidth();
    const qsizetype row = std::clamp<qsizetype>(
        FirstRowInSight() + std::max(0, At.y() - TextMargin) / fontMetrics().lineSpacing(), 0, rowCount_ - 1);
    const QString shown = RowText(row);
    const int x = At.x() - TextMargin;
    // The first column whose left half lies right of x.
    qsizetype low = 0;
    qsizetype high = shown.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        const int left = fontMetrics().horizontalAdvance(shown.left(middle));
        const int right = fontMetrics().horizontalAdvance(shown.left(middle + 1));
        if ((left + right) / 2 < x)
            low = middle + 1;
        else
            high = middle;
    }
    return RowStart(row) + low;
}

void TTextLinesView::paintEvent(QPaintEvent*)
{
    WrapForPresentWidth();
    QPainter painter(viewport());
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const qsizetype selectionStart = std::min(anchor_, cursor_);
    const qsizetype selectionEnd = std::max(anchor_, cursor_);
    const qsizetype first = FirstRowInSight();
    const qsizetype last = std::min(rowCount_, first + RowsInSight() + 1);
    for (qsizetype row = first; row < last; ++row) {
        const QString shown = RowText(row);
        const int top = TextMargin + static_cast<int>(row - first) * lineHeight;
        const int baseline = top + metrics.ascent();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(TextMargin, baseline, shown);

        const qsizetype start = RowStart(row);
        const qsizetype end = RowEnd(row);
        if (selectionEnd <= start || selectionStart > end || selectionStart == selectionEnd)
            continue;
        const qsizetype from = std::max(selectionStart, start) - start;
        const qsizetype to = std::min(selectionEnd, end) - start;
        const int x0 = TextMargin + metrics.horizontalAdvance(shown.left(from));
        // A selection that goes on past a line's end shows its line break as a space.
        const int x1 = TextMargin + metrics.horizontalAdvance(shown.left(to)) +
                       (selectionEnd > end && RowEndsLine(row) ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
        const QRect marked(x0, top, x1 - x0, lineHeight);
        painter.fillRect(marked, palette().color(QPalette::Highlight));
        painter.save();
        painter.setClipRect(marked);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(TextMargin, baseline, shown);
        painter.restore();
    }
}

void TTextLinesView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The advances were the old font's; a hidden view wraps once it is shown.
        advances_.clear();
        pairAdvances_.clear();
        wrappedAt_ = -1;
        if (isVisible())
            UpdateScrollRange();
    }
}

void TTextLinesView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void TTextLinesView::scrollContentsBy(int, int)
{
    // The scroll position counts rows, not pixels: paint anew.
    viewport()->update();
}

void TTextLinesView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    cursor_ = OffsetAt(event->position().toPoint());
    if (!(event->modifiers() & Qt::ShiftModifier))
        anchor_ = cursor_;
    viewport()->update();
}

void TTextLinesView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    cursor_ = OffsetAt(event->position().toPoint());
    viewport()->update();
}

void TTextLinesView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll)
        SelectAll();
    else if (event == QKeySequence::Copy)
        Copy();
    else
        QAbstractScrollArea::keyPressEvent(event);
}
