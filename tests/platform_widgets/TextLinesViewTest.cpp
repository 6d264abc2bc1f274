// The rows of the long-text view: read in any order, at any width and in the program's
// fonts, they are each line of the text wrapped from its start, and each fits the room.

#include "DarkSkin.h"
#include "QtPrinters.h"
#include "TextLinesView.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// The view's room between its frame and the text, on each side.
constexpr int TextMargin = 4;

bool IsSeparator(QChar Unit)
{
    return Unit == u'/' || Unit == u'\\' || Unit == u' ';
}

// Advances as the view draws them: a character alone, a surrogate pair as one character.
class Advances {
public:
    explicit Advances(const QFont& Font) : metrics_(Font) {}
    // The advance of the character at At, and in Units how many units it takes.
    qreal Of(QStringView Line, qsizetype At, qsizetype& Units) const
    {
        Units = Line[At].isHighSurrogate() && At + 1 < Line.size() && Line[At + 1].isLowSurrogate() ? 2 : 1;
        const char32_t code = Units == 2 ? QChar::surrogateToUcs4(Line[At], Line[At + 1]) : Line[At].unicode();
        const auto [known, added] = known_.try_emplace(code, 0.0F);
        if (added)
            known->second = static_cast<float>(metrics_.horizontalAdvance(Line.mid(At, Units).toString()));
        return known->second;
    }
    qreal Width(QStringView Row) const
    {
        qreal width = 0;
        for (qsizetype at = 0, units = 0; at < Row.size(); at += units)
            width += Of(Row, at, units);
        return width;
    }
    bool OneCharacter(QStringView Row) const
    {
        qsizetype units = 0;
        return !Row.isEmpty() && (Of(Row, 0, units), units == Row.size());
    }

private:
    QFontMetricsF metrics_;
    mutable std::unordered_map<char32_t, float> known_;
};

QStringList LinesOf(const QString& Text)
{
    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line.chop(line.endsWith(QLatin1Char('\r')) ? 1 : 0);
    return lines;
}

// A plain wrap, each line from its start: a row takes the longest run that fits (its first
// character whatever its width) and, where the line goes on, gives back what follows its
// last separator.
std::vector<QString> ReferenceRows(const QString& Text, const Advances& Advance, qreal Room)
{
    std::vector<QString> rows;
    for (const QString& line : LinesOf(Text)) {
        qsizetype start = 0;
        do {
            qsizetype end = start;
            qreal width = 0;
            for (qsizetype units = 0; end < line.size(); end += units) {
                const qreal advance = Advance.Of(line, end, units);
                if (end > start && advance > 0 && width + advance > Room)
                    break;
                width += advance;
            }
            if (end < line.size()) {
                qsizetype last = -1;
                for (qsizetype at = start; at < end; ++at)
                    last = IsSeparator(line[at]) ? at : last;
                if (last >= 0)
                    end = last + 1;
            }
            rows.push_back(line.mid(start, end - start));
            start = end;
        } while (start < line.size());
    }
    return rows;
}

// The rows of View read forwards, then read again backwards and by jumps, as paints and
// scrolls from anywhere read them: the same rows every way.
void ReadRowsEveryWay(TTextLinesView& View, std::vector<QString>& Rows)
{
    const qsizetype count = View.RowCount();
    for (qsizetype row = 0; row < count; ++row)
        Rows.push_back(View.RowText(row));
    for (qsizetype row = count - 1; row >= 0; --row)
        ASSERT_EQ(View.RowText(row), Rows[static_cast<std::size_t>(row)]) << "backwards, row " << row;
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype row = step * 7919 % count;
        ASSERT_EQ(View.RowText(row), Rows[static_cast<std::size_t>(row)]) << "by jumps, row " << row;
    }
}

void ExpectSameRows(const std::vector<QString>& Rows, const std::vector<QString>& Expected)
{
    const auto [row, expected] = std::mismatch(Rows.begin(), Rows.end(), Expected.begin(), Expected.end());
    if (row == Rows.end() && expected == Expected.end())
        return;
    ADD_FAILURE() << "row " << row - Rows.begin() << " of " << Rows.size() << " is \""
                  << (row == Rows.end() ? "(none)" : row->toStdString()) << "\"; the reference wrap's, of "
                  << Expected.size() << ", \"" << (expected == Expected.end() ? "(none)" : expected->toStdString())
                  << '"';
}

// The first row of Rows that holds a line break, or that is wider than the room (worked
// out as the view does and as drawn, shaped whole), but for a lone character wider than
// it; Rows.end() when there is none.
std::vector<QString>::const_iterator FirstRowThatDoesNotFit(const std::vector<QString>& Rows, const Advances& Advance,
                                                            qreal Room, int ViewportWidth, const QFont& Font)
{
    const QFontMetricsF drawn(Font);
    return std::find_if(Rows.begin(), Rows.end(), [&](const QString& shown) {
        if (shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r')))
            return true;
        return !Advance.OneCharacter(shown) &&
               (Advance.Width(shown) > Room || drawn.horizontalAdvance(shown) > ViewportWidth - TextMargin);
    });
}

void ExpectRowsFitAndTileTheText(const std::vector<QString>& Rows, const QString& Text, const Advances& Advance,
                                 qreal Room, int ViewportWidth, const QFont& Font)
{
    const auto unfit = FirstRowThatDoesNotFit(Rows, Advance, Room, ViewportWidth, Font);
    if (unfit != Rows.end())
        ADD_FAILURE() << "row " << unfit - Rows.begin() << " of " << Rows.size() << ", " << Advance.Width(*unfit)
                      << " wide in " << Room << ": \"" << unfit->toStdString() << '"';
    QString laidOut;
    for (const QString& shown : Rows)
        laidOut += shown;
    const QStringList lines = LinesOf(Text);
    EXPECT_EQ(laidOut, lines.join(QString()));
    // Only an empty line shows as an empty row: a CR never starts one.
    EXPECT_EQ(std::count(Rows.begin(), Rows.end(), QString()), lines.count(QString()));
}

QString Cjk(std::minstd_rand& Random)
{
    return QChar(static_cast<char16_t>(0x4E00 + Random() % 0x5000));
}

// Indented lines of CJK with a short line after each: the separator row is one narrow
// space, and the character after it wide.
QString IndentedText(const QString& LineEnd)
{
    std::minstd_rand random(19);
    QString text;
    for (int entry = 0; entry < 300; ++entry) {
        text += QLatin1Char(' ');
        for (int i = 0; i < 52; ++i)
            text += Cjk(random);
        text += LineEnd + QStringLiteral("entry %1").arg(entry) + LineEnd;
    }
    return text;
}

// Runs of separators among CJK, emoji, narrow and wide Latin letters, in lines of every
// length, empty ones among them, each ended by LF or CR LF.
QString MixedText()
{
    std::minstd_rand random(7);
    const QString pieces[] = {
        QStringLiteral(" "),
        QStringLiteral("/"),
        QStringLiteral("\\"),
        QStringLiteral(" / "),
        QStringLiteral("il"),
        QStringLiteral("WM"),
        QStringLiteral("Меч"),
        QString::fromUtf8("\xF0\x9F\x98\x80"),
        QStringLiteral("."),
        QStringLiteral("@"),
        QString::fromUtf8("\xF0\x9F\x8E\x89\xF0\x9F\x98\x80"),
    };
    QString text;
    for (int line = 0; line < 400; ++line) {
        const int length = static_cast<int>(random() % 6 == 0 ? 0 : random() % 300);
        for (int piece = 0; piece < length; ++piece) {
            const auto pick = random() % (std::size(pieces) + 4);
            text += pick < std::size(pieces) ? pieces[pick] : Cjk(random);
        }
        text += random() % 2 ? QStringLiteral("\r\n") : QStringLiteral("\n");
    }
    return text;
}

QFont FontOf(const QStringList& Families, int PointSize)
{
    QFont font;
    font.setFamilies(Families);
    font.setPointSize(PointSize);
    return font;
}

TEST(TextLinesView, RowsAreEachLineWrappedFromItsStartAndEachFitsTheRoom)
{
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString wenQuanYi = QStringLiteral("WenQuanYi Micro Hei");
    const struct {
        const char* name;
        QFont font;
    } fonts[] = {
        {"the skin's font", SkinFont()},
        {"DejaVu Sans 9 pt", FontOf({dejaVu, wenQuanYi}, 9)},
        {"WenQuanYi Micro Hei 9 pt", FontOf({wenQuanYi}, 9)},
    };
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"indented, LF", IndentedText(QStringLiteral("\n"))},
        {"indented, CR LF", IndentedText(QStringLiteral("\r\n"))},
        {"mixed", MixedText()},
    };
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.name);
        for (const auto& text : texts) {
            SCOPED_TRACE(text.name);
            TTextLinesView view(text.text);
            view.setFont(font.font);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            const Advances advances(view.font());
            // Down to a room narrower than one CJK character.
            const int around = 2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            for (const int width : {641, 420, 333, 190, around + 2 * TextMargin + 5}) {
                SCOPED_TRACE(width);
                view.resize(width, 300);
                ASSERT_TRUE(view.verticalScrollBar()->isVisible());
                const qreal room = view.viewport()->width() - 2 * TextMargin;
                std::vector<QString> rows;
                ReadRowsEveryWay(view, rows);
                if (testing::Test::HasFatalFailure())
                    return;
                ExpectRowsFitAndTileTheText(rows, text.text, advances, room, view.viewport()->width(), view.font());
                ExpectSameRows(rows, ReferenceRows(text.text, advances, room));
            }
        }
    }
}

}  // namespace
