#include "TextLinesView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int TextMargin = 4;
// Lines measured up front for the width.
constexpr qsizetype MeasuredUpFront = 200;

}  // namespace

TTextLinesView::TTextLinesView(const QString& Text, QWidget* Parent) : QAbstractScrollArea(Parent), text_(Text)
{
    lineStarts_.push_back(0);
    for (qsizetype at = text_.indexOf(QLatin1Char('\n')); at >= 0; at = text_.indexOf(QLatin1Char('\n'), at + 1))
        lineStarts_.push_back(at + 1);
    for (qsizetype line = 0; line < std::min(LineCount(), MeasuredUpFront); ++line)
        MeasureLine(line);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    UpdateScrollRanges();
}

qsizetype TTextLinesView::LineCount() const
{
    return static_cast<qsizetype>(lineStarts_.size());
}

qsizetype TTextLinesView::LineEnd(qsizetype Line) const
{
    qsizetype end = Line + 1 < LineCount() ? lineStarts_[static_cast<std::size_t>(Line + 1)] - 1 : text_.size();
    if (end > lineStarts_[static_cast<std::size_t>(Line)] && text_[end - 1] == QLatin1Char('\r'))
        --end;
    return end;
}

QString TTextLinesView::LineText(qsizetype Line) const
{
    const qsizetype start = lineStarts_[static_cast<std::size_t>(Line)];
    return text_.mid(start, LineEnd(Line) - start);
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

int TTextLinesView::WidthForMeasuredLines() const
{
    return widest_ + 2 * TextMargin + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

qsizetype TTextLinesView::FirstLineInSight() const
{
    return verticalScrollBar()->value();
}

int TTextLinesView::LinesInSight() const
{
    return std::max(1, viewport()->height() / fontMetrics().lineSpacing());
}

void TTextLinesView::MeasureLine(qsizetype Line)
{
    const int width = fontMetrics().horizontalAdvance(LineText(Line));
    if (width > widest_) {
        widest_ = width;
        UpdateScrollRanges();
    }
}

void TTextLinesView::UpdateScrollRanges()
{
    const int inSight = LinesInSight();
    // A million lines fit a scroll bar's int range; a scroll step is one line.
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<qsizetype>(0, LineCount() - inSight)));
    verticalScrollBar()->setPageStep(inSight);
    horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * TextMargin - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

qsizetype TTextLinesView::OffsetAt(QPoint At) const
{
    const qsizetype line =
        std::clamp<qsizetype>(FirstLineInSight() + At.y() / fontMetrics().lineSpacing(), 0, LineCount() - 1);
    const QString shown = LineText(line);
    const int x = At.x() + horizontalScrollBar()->value() - TextMargin;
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
    return lineStarts_[static_cast<std::size_t>(line)] + low;
}

void TTextLinesView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int left = TextMargin - horizontalScrollBar()->value();
    const qsizetype selectionStart = std::min(anchor_, cursor_);
    const qsizetype selectionEnd = std::max(anchor_, cursor_);
    const qsizetype first = FirstLineInSight();
    const qsizetype last = std::min(LineCount(), first + LinesInSight() + 1);
    for (qsizetype line = first; line < last; ++line) {
        MeasureLine(line);
        const QString shown = LineText(line);
        const int top = static_cast<int>(line - first) * lineHeight;
        const int baseline = top + metrics.ascent();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(left, baseline, shown);

        const qsizetype start = lineStarts_[static_cast<std::size_t>(line)];
        const qsizetype end = LineEnd(line);
        if (selectionEnd <= start || selectionStart > end || selectionStart == selectionEnd)
            continue;
        const qsizetype from = std::max(selectionStart, start) - start;
        const qsizetype to = std::min(selectionEnd, end) - start;
        const int x0 = left + metrics.horizontalAdvance(shown.left(from));
        // A selection that goes on past the line's end shows its line break as a space.
        const int x1 = left + metrics.horizontalAdvance(shown.left(to)) +
                       (selectionEnd > end ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
        const QRect marked(x0, top, x1 - x0, lineHeight);
        painter.fillRect(marked, palette().color(QPalette::Highlight));
        painter.save();
        painter.setClipRect(marked);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(left, baseline, shown);
        painter.restore();
    }
}

void TTextLinesView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

void TTextLinesView::scrollContentsBy(int, int)
{
    // The vertical scroll position counts lines, not pixels: paint anew.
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
