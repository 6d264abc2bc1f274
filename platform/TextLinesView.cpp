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

bool MayBreakAfter(char16_t Unit)
{
    return Unit == u'/' || Unit == u'\\' || Unit == u' ';
}

}  // namespace

TTextLinesView::TTextLinesView(const QString& Text, QWidget* Parent)
    : QAbstractScrollArea(Parent), text_(Text), lineCount_(Text.count(QLatin1Char('\n')) + 1)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // Wrapped once the view has its width.
    rowStarts_.push_back(0);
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

float TTextLinesView::Advance(qsizetype At) const
{
    const char16_t unit = text_[At].unicode();
    const float known = AdvanceTable()[unit];
    if (known >= 0)
        return known;
    if (QChar::isHighSurrogate(unit))
        return static_cast<float>(QFontMetricsF(font()).horizontalAdvance(text_.mid(At, 2)));
    return advances_[unit] = static_cast<float>(QFontMetricsF(font()).horizontalAdvance(QChar(unit)));
}

qreal TTextLinesView::LineWidth(qsizetype Start, qsizetype End) const
{
    const float* table = AdvanceTable();
    const QChar* units = text_.constData();
    qreal width = 0;
    for (qsizetype at = Start; at < End; ++at) {
        const float known = table[units[at].unicode()];
        width += known >= 0 ? known : Advance(at);
    }
    return width;
}

void TTextLinesView::WrapLine(qsizetype Start, qsizetype End, qreal Room, std::vector<qsizetype>& Starts,
                              qsizetype MaxRows) const
{
    qreal width = 0;
    qsizetype breakAt = -1;
    qreal widthAtBreak = 0;
    for (qsizetype at = Start; at < End; ++at) {
        const char16_t unit = text_[at].unicode();
        const qreal advance = Advance(at);
        if (width + advance > Room && at > Starts.back() && !QChar::isLowSurrogate(unit)) {
            if (static_cast<qsizetype>(Starts.size()) >= MaxRows)
                return;
            // The part after the row's last separator moves on with the character.
            const bool atSeparator = breakAt > Starts.back();
            Starts.push_back(atSeparator ? breakAt : at);
            width = atSeparator ? width - widthAtBreak : 0;
            breakAt = -1;
        }
        width += advance;
        if (MayBreakAfter(unit)) {
            breakAt = at + 1;
            widthAtBreak = width;
        }
    }
}

qreal TTextLinesView::TextRoom(int Width) const
{
    return Width - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * TextMargin;
}

std::vector<qsizetype> TTextLinesView::WrapText(qreal Room, qsizetype MaxRows) const
{
    std::vector<qsizetype> starts{0};
    for (qsizetype start = 0;;) {
        qsizetype end = text_.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text_.size();
        // Most lines fit: adding up their advances tells, without looking for breaks.
        if (LineWidth(start, end) > Room)
            WrapLine(start, end, Room, starts, MaxRows);
        if (end == text_.size() || static_cast<qsizetype>(starts.size()) >= MaxRows)
            return starts;
        start = end + 1;
        starts.push_back(start);
    }
}

void TTextLinesView::WrapForPresentWidth()
{
    const qreal room = TextRoom(width());
    if (room == wrappedAt_)
        return;
    rowStarts_ = WrapText(room, std::numeric_limits<qsizetype>::max());
    wrappedAt_ = room;
}

qsizetype TTextLinesView::RowCount()
{
    WrapForPresentWidth();
    return static_cast<qsizetype>(rowStarts_.size());
}

bool TTextLinesView::RowEndsLine(qsizetype Row) const
{
    const auto next = static_cast<std::size_t>(Row + 1);
    return next < rowStarts_.size() && text_[rowStarts_[next] - 1] == QLatin1Char('\n');
}

qsizetype TTextLinesView::RowEnd(qsizetype Row) const
{
    const auto next = static_cast<std::size_t>(Row + 1);
    qsizetype end = next < rowStarts_.size() ? rowStarts_[next] : text_.size();
    if (RowEndsLine(Row)) {
        --end;
        if (end > rowStarts_[static_cast<std::size_t>(Row)] && text_[end - 1] == QLatin1Char('\r'))
            --end;
    }
    return end;
}

QString TTextLinesView::RowText(qsizetype Row)
{
    WrapForPresentWidth();
    const qsizetype start = rowStarts_[static_cast<std::size_t>(Row)];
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
    // Each line takes a row at least: a text of many lines needs no wrapping to tell.
    if (lineCount_ >= (Limit - around) / lineHeight + 1)
        return Limit;
    const auto rows = static_cast<qsizetype>(WrapText(TextRoom(Width), Limit / lineHeight + 1).size());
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
    const auto rows = static_cast<qsizetype>(rowStarts_.size());
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<qsizetype>(0, rows - inSight)));
    verticalScrollBar()->setPageStep(inSight);
}

qsizetype TTextLinesView::OffsetAt(QPoint At)
{
    WrapForPresentWidth();
    const qsizetype row =
        std::clamp<qsizetype>(FirstRowInSight() + std::max(0, At.y() - TextMargin) / fontMetrics().lineSpacing(), 0,
                              static_cast<qsizetype>(rowStarts_.size()) - 1);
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
    return rowStarts_[static_cast<std::size_t>(row)] + low;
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
    const qsizetype last = std::min(static_cast<qsizetype>(rowStarts_.size()), first + RowsInSight() + 1);
    for (qsizetype row = first; row < last; ++row) {
        const QString shown = RowText(row);
        const int top = TextMargin + static_cast<int>(row - first) * lineHeight;
        const int baseline = top + metrics.ascent();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(TextMargin, baseline, shown);

        const qsizetype start = rowStarts_[static_cast<std::size_t>(row)];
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
