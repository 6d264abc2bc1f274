// The message boxes: a plain box for a short text; a text too long for the screen
// wraps to the box's width and scrolls inside a box that fits it, with OK in sight
// and the default.

#include "Application.h"
#include "MessageBox.h"
#include "QtPrinters.h"
#include "TextLinesView.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The generation's result message with Skipped skip entries.
QString ResultText(int Skipped)
{
    QString text = QStringLiteral("Файл сохранен в папке /home/user/orvo/\r\nПропущено дабл ID: %1").arg(Skipped);
    for (int i = 0; i < Skipped; ++i)
        text += QStringLiteral("\r\n%1 - Меч <^ff0000Red> (%2 list)").arg(100000 + i).arg(i % 200);
    return text;
}

QPushButton* OnlyButton(const QDialog& Box)
{
    const QList<QPushButton*> buttons = Box.findChildren<QPushButton*>();
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

// The box as shown: within the screen's available area, OK inside it, visible and default.
void ExpectFitsWithOkInSight(const QDialog& Box)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(Box.frameGeometry())) << Box.frameGeometry().height() << " high";
    QPushButton* ok = OnlyButton(Box);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(Box.rect().contains(QRect(ok->mapTo(&Box, QPoint(0, 0)), ok->size())));
}

class MessageBoxTest : public testing::Test {
protected:
    // No recorder: the real box.
    void SetUp() override { SetMessageBoxSink({}); }
};

// Every row of the view in sight lies within its width: nothing is cut off at the right.
void ExpectRowsInSightFit(TTextLinesView& View)
{
    const int first = View.verticalScrollBar()->value();
    const int inSight = View.viewport()->height() / View.fontMetrics().lineSpacing();
    for (qsizetype row = first; row < std::min<qsizetype>(View.RowCount(), first + inSight); ++row)
        EXPECT_LE(View.fontMetrics().horizontalAdvance(View.RowText(row)), View.viewport()->width()) << row;
}

TEST_F(MessageBoxTest, ShortTextsGetAPlainBoxLongOnesWrapAndScrollInABoxThatFitsTheScreen)
{
    const int maxHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    const struct {
        const char* name;
        QString text;
        MessageBoxKind kind;
        bool inView;
        bool scrolls;
    } cases[] = {
        {"short", QStringLiteral("Укажите файл path.data"), MessageBoxKind::Plain, false, false},
        {"short markup", QStringLiteral("<b>x</b>"), MessageBoxKind::Plain, false, false},
        {"short error", QStringLiteral("'abc' is not a valid integer value."), MessageBoxKind::Error, false, false},
        {"30 skipped", ResultText(30), MessageBoxKind::Plain, false, false},
        {"100 skipped", ResultText(100), MessageBoxKind::Plain, true, true},
        {"100 skipped error", ResultText(100), MessageBoxKind::Error, true, true},
        {"one long line", QString(100000, QLatin1Char('x')), MessageBoxKind::Plain, true, true},
        {"one long word", QStringLiteral("/home/") + QString(400, QLatin1Char('x')), MessageBoxKind::Plain, true,
         false},
        {"a million skipped", ResultText(1000000), MessageBoxKind::Plain, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> box = MakeMessageBox(c.text, c.kind);
        EXPECT_EQ(box->windowTitle(), ApplicationTitle());
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        EXPECT_LE(box->frameGeometry().height(), maxHeight);
        ExpectFitsWithOkInSight(*box);

        auto* view = box->findChild<TTextLinesView*>();
        auto* plain = qobject_cast<QMessageBox*>(box.get());
        if (!c.inView) {
            ASSERT_NE(plain, nullptr);
            EXPECT_EQ(plain->text(), c.text);
            EXPECT_EQ(plain->textFormat(), Qt::PlainText);
            EXPECT_EQ(plain->icon(), c.kind == MessageBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
            continue;
        }
        EXPECT_EQ(plain, nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_GE(view->RowCount(), c.text.count(QLatin1Char('\n')) + 1);
        // Compared as a truth: a failure would print a line of 100,000 characters.
        EXPECT_TRUE(c.text.endsWith(view->RowText(view->RowCount() - 1)));
        EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, c.scrolls);
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        ExpectRowsInSightFit(*view);
    }
}

// A text with rows enough for many screens: skip entries with CJK names and with pairs of
// surrogates, paths that wrap at their separators, empty lines, and single lines of
// hundreds of rows, wrapped at separators and at characters.
QString ManyRowsText()
{
    QString text = QStringLiteral("Файл сохранен в папке /home/user/orvo/\r\nПропущено дабл ID: 1500");
    for (int i = 0; i < 1500; ++i) {
        QString name;
        for (int unit = 0; unit < 32; ++unit)
            name += QChar(0x4E00 + (i * 37 + unit * 101) % 0x5000);
        if (i % 5 == 1)
            name = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(16);
        text += QStringLiteral("\r\n%1 - %2 (%3 list)").arg(-2147483647 + i).arg(name).arg(i % 230);
        if (i % 300 == 7)
            text += QStringLiteral("\r\n\r\n") + QStringLiteral("/игра/装备/icons").repeated(400);
        if (i % 500 == 11)
            text += QStringLiteral("\n") + QString(20000, QLatin1Char('x'));
    }
    return text;
}

// The rows of View, read as a paint reads them, the rows in sight at a scroll position
// first, and then each after rows far before and after it: they must lay the text's lines
// out whole and in order, each within the view's width, a row that a line goes on after
// ending after a separator when it holds one and never between two surrogates.
void ExpectRowsTileTheText(TTextLinesView& View, const QString& Text)
{
    const qsizetype rows = View.RowCount();
    std::vector<QString> shown(static_cast<std::size_t>(rows));
    const qsizetype inSight = std::min<qsizetype>(1000, rows - 40);
    for (qsizetype row = inSight; row < inSight + 40; ++row)
        shown[static_cast<std::size_t>(row)] = View.RowText(row);
    const auto readAgain = [&](qsizetype row) {
        if (shown[static_cast<std::size_t>(row)].isNull())
            shown[static_cast<std::size_t>(row)] = View.RowText(row);
        else
            ASSERT_EQ(View.RowText(row), shown[static_cast<std::size_t>(row)]) << row;
    };
    for (qsizetype row = rows - 1; row >= 0; --row)
        readAgain(row);
    for (qsizetype step = 0; step < rows; ++step)
        readAgain(step * 7919 % rows);
    // Up the rows in sight, ending at the first, where a paint after a resize begins.
    for (qsizetype row = inSight + 39; row >= inSight; --row)
        readAgain(row);

    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line.chop(line.endsWith(QLatin1Char('\r')) ? 1 : 0);
    qsizetype line = 0;
    qsizetype at = 0;
    const auto isSeparator = [](QChar c) { return c == u'/' || c == u'\\' || c == u' '; };
    for (qsizetype row = 0; row < rows; ++row) {
        const QString& part = shown[static_cast<std::size_t>(row)];
        ASSERT_LT(line, lines.size()) << "row " << row << " of " << rows << " lies past the text";
        const QString& whole = lines[line];
        ASSERT_EQ(QStringView(whole).mid(at, part.size()), part) << "row " << row << ", line " << line;
        ASSERT_TRUE(!part.isEmpty() || whole.isEmpty()) << row;
        at += part.size();
        const bool goesOn = at < whole.size();
        if (goesOn) {
            EXPECT_FALSE(part.back().isHighSurrogate()) << row;
            if (std::any_of(part.begin(), part.end(), isSeparator)) {
                EXPECT_TRUE(isSeparator(part.back())) << row << ": " << part.toStdString();
            }
            EXPECT_LE(View.fontMetrics().horizontalAdvance(part), View.viewport()->width()) << row;
        } else {
            ++line;
            at = 0;
        }
    }
    EXPECT_EQ(line, lines.size());
}

TEST_F(MessageBoxTest, RowsOfAManyScreenTextAreTheTextWrappedWhereverTheyAreReadAndAtEveryWidth)
{
    const QString text = ManyRowsText();
    TTextLinesView view(text);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (const int width : {420, 260, 700}) {
        SCOPED_TRACE(width);
        view.resize(width, 300);
        ExpectRowsTileTheText(view, text);
    }

    // Selected with the mouse far down the text: from the start of the second row in sight
    // to the start of the fifth, those rows as the view shows them.
    QScrollBar* scroll = view.verticalScrollBar();
    for (const int position : {scroll->maximum() / 2 + 37, scroll->maximum()}) {
        SCOPED_TRACE(position);
        scroll->setValue(position);
        const int lineHeight = view.fontMetrics().lineSpacing();
        const auto rowInSight = [&](int row) { return QPoint(1, 4 + row * lineHeight + lineHeight / 2); };
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rowInSight(1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowInSight(4));
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        const QString rows = view.RowText(position + 1) + view.RowText(position + 2) + view.RowText(position + 3);
        EXPECT_EQ(QGuiApplication::clipboard()->text().remove(QLatin1Char('\n')), rows);
    }
}

// "<path> не найден" for paths of the longest length a path field holds.
TEST_F(MessageBoxTest, ALongPathWrapsAtItsSeparatorsInABoxAsHighAsItsText)
{
    auto pathOf = [](const QString& Folder, QChar Separator) {
        QString path = QStringLiteral("/home/user");
        while (path.size() < 240)
            path += Separator + Folder;
        return (path + Separator + QStringLiteral("elements.data")).right(255);
    };
    const struct {
        const char* name;
        QString path;
        QChar lastOfRow;  // where each row but the last must end; nothing when anywhere
    } cases[] = {
        {"slashes", pathOf(QStringLiteral("игра"), QLatin1Char('/')), QLatin1Char('/')},
        {"backslashes", pathOf(QStringLiteral("装备"), QLatin1Char('\\')), QLatin1Char('\\')},
        {"no separator", QString(255, QLatin1Char('x')), QChar()},
    };
    for (const MessageBoxKind kind : {MessageBoxKind::Plain, MessageBoxKind::Error})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QString text = c.path + QStringLiteral(" не найден");
            const std::unique_ptr<QDialog> box = MakeMessageBox(text, kind);
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
            ExpectFitsWithOkInSight(*box);
            auto* view = box->findChild<TTextLinesView*>();
            ASSERT_NE(view, nullptr);

            // A few rows, all in sight, each within the view's width, together the whole text.
            const qsizetype rows = view->RowCount();
            EXPECT_GE(rows, 2);
            EXPECT_LE(rows, 4);
            EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
            ExpectRowsInSightFit(*view);
            QString shown;
            for (qsizetype row = 0; row < rows; ++row) {
                shown += view->RowText(row);
                if (row + 1 < rows && !c.lastOfRow.isNull()) {
                    EXPECT_TRUE(view->RowText(row).endsWith(c.lastOfRow)) << view->RowText(row).toStdString();
                }
            }
            EXPECT_EQ(shown, text);
            // As high as the rows and the button need, not as high as the screen.
            EXPECT_GE(view->viewport()->height(), rows * view->fontMetrics().lineSpacing());
            EXPECT_LE(box->height(), (rows + 5) * view->fontMetrics().lineSpacing() + OnlyButton(*box)->height());

            // The copy is the text as given, without the wrapping.
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        }
}

// The pixel rows that hold anything but the background.
int InkRows(const QImage& Image, QRgb Background)
{
    int rows = 0;
    for (int y = 0; y < Image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        rows += std::any_of(line, line + Image.width(), [Background](QRgb pixel) { return pixel != Background; });
    }
    return rows;
}

TEST_F(MessageBoxTest, TheLastRowShowsWholeGlyphsThatReachBelowItsLine)
{
    // "_" reaches below its row in the skin's font: the rows drawn alone, one line
    // apart and nothing cut, show as many inked pixel rows as the box does.
    const std::unique_ptr<QDialog> box = MakeMessageBox(QStringLiteral("a_").repeated(400), MessageBoxKind::Plain);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    auto* view = box->findChild<TTextLinesView*>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->verticalScrollBar()->maximum(), 0);
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = shown.pixel(0, 0);

    const QFontMetrics metrics = view->fontMetrics();
    QImage alone(shown.width(), static_cast<int>(view->RowCount() + 2) * metrics.lineSpacing(), QImage::Format_RGB32);
    alone.fill(background);
    {
        QPainter painter(&alone);
        painter.setFont(view->font());
        painter.setPen(view->palette().color(QPalette::Text));
        for (qsizetype row = 0; row < view->RowCount(); ++row)
            painter.drawText(4, static_cast<int>(row + 1) * metrics.lineSpacing() + metrics.ascent(),
                             view->RowText(row));
    }
    EXPECT_GT(view->RowCount(), 1);
    EXPECT_EQ(InkRows(shown, background), InkRows(alone, background));
}

TEST_F(MessageBoxTest, TheLongResultBoxClosesWithEnterAndItsTextCopiesWithTheKeyboard)
{
    const QString text = ResultText(100);
    bool inspected = false;
    bool closedByEnter = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspected = true;
        ExpectFitsWithOkInSight(*box);
        auto* view = box->findChild<TTextLinesView*>();
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Enter closes the box from the text as from the button.
        QTest::keyClick(view, Qt::Key_Return);
        closedByEnter = !box->isVisible();
        if (!closedByEnter)
            box->reject();  // ends the modal loop so that a failure does not hang the suite
    });
    ShowMessage(text);
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MessageBoxTest, TheErrorBoxClosesWithEnterOnItsButton)
{
    bool closedByEnter = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ExpectFitsWithOkInSight(*box);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        closedByEnter = !box->isVisible();
        if (!closedByEnter)
            box->reject();
    });
    ShowErrorBox(ResultText(200));
    EXPECT_TRUE(closedByEnter);
}

}  // namespace
