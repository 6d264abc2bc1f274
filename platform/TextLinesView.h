#pragma once
// A read-only view of a long plain text, line by line: it keeps the text as given
// (shared, not copied) and where each line starts, and lays out only the lines in
// sight, so a text of a million lines shows at once. Text can be selected with the
// mouse (Shift extends) or all at once (Ctrl+A) and copied (Ctrl+C). Lines end at
// LF; a CR before it is not shown. Keys the view does not use (Enter, Esc) go on to
// its window.

#include <QAbstractScrollArea>
#include <QString>

#include <vector>

class TTextLinesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TTextLinesView(const QString& Text, QWidget* Parent = nullptr);

    qsizetype LineCount() const;
    QString LineText(qsizetype Line) const;
    // The selection with LF between its lines.
    QString SelectedText() const;
    void SelectAll();
    // Puts the selection on the clipboard.
    void Copy() const;
    // The view's width that shows the widest line measured so far (the first lines,
    // and every line that has been in sight) without scrolling sideways.
    int WidthForMeasuredLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qsizetype LineEnd(qsizetype Line) const;
    qsizetype FirstLineInSight() const;
    int LinesInSight() const;
    qsizetype OffsetAt(QPoint At) const;
    void MeasureLine(qsizetype Line);
    void UpdateScrollRanges();

    QString text_;
    std::vector<qsizetype> lineStarts_;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
    int widest_ = 0;
};
