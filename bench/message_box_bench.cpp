// Measures the box of a long result message:
//   message_box_bench [LINES]                      (default 1000000 skip entries)
//   message_box_bench --generate ELEMENTS PATH OUTDIR
//   message_box_bench --long-line [UNITS]            (default 4000000)
// The first builds a message of LINES made-up skip entries and prints the time to build
// the text and to build and show the box, and the memory the box adds, also as a multiple
// of the text's own size. The second runs the generation on the given files, as a click
// does, and shows each message it gives in its box while the generation's tables are
// still held, as the program does; it prints the process's peak (VmHWM) and resident
// (VmRSS) memory after the generation, once the box is shown and once it is closed, the
// peak from the click until the box is closed against the bound for the input
// (3 x elements + 3 x path + 100 MB), and the message's size in UTF-16 units. Samples for
// it: make_sample_data OUTDIR --one-id N. The third shows UNITS characters in one line and
// the same characters in lines of 1000 side by side, and prints the medians of reading two
// rows near the start in turn, each read wrapping its block of rows anew, and of a paint
// over those rows: what a row near the start of a long line costs against a short one.
// All figures go to stderr.

#include "ItemNames.h"
#include "MessageBox.h"
#include "ProcessMemory.h"
#include "TextLinesView.h"
#include "Timing.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr double Mebibyte = 1024.0 * 1024.0;

// The skip entries of a result message: each begins with CR LF, after the message's two
// heading lines.
struct EntrySizes {
    qsizetype count = 0;
    qsizetype most = 0;
    qsizetype units = 0;
};

EntrySizes MeasureEntries(const QString& text)
{
    EntrySizes sizes;
    const QString lineBreak = QStringLiteral("\r\n");
    qsizetype start = text.indexOf(lineBreak);
    if (start >= 0)
        start = text.indexOf(lineBreak, start + 2);
    while (start >= 0) {
        const qsizetype next = text.indexOf(lineBreak, start + 2);
        const qsizetype length = (next < 0 ? text.size() : next) - start;
        ++sizes.count;
        sizes.units += length;
        sizes.most = std::max(sizes.most, length);
        start = next;
    }
    return sizes;
}

struct BoxFigures {
    double shownMs = 0;
    double residentShown = 0;
    double peakShown = 0;
    double residentClosed = 0;
    double peakClosed = 0;
    int width = 0;
    int height = 0;
};

// Builds and shows the box of Text, lets it wrap and paint, and closes it.
BoxFigures ShowAndClose(const QString& text)
{
    BoxFigures figures;
    const BenchClock::time_point start = BenchClock::now();
    {
        const std::unique_ptr<QDialog> box = MakeMessageBox(text, MessageBoxKind::Plain);
        box->show();
        QApplication::processEvents();
        figures.shownMs = MillisecondsSince(start);
        figures.residentShown = ResidentMiB();
        figures.peakShown = PeakMiB();
        figures.width = box->width();
        figures.height = box->height();
        box->close();
        QApplication::processEvents();
    }
    figures.residentClosed = ResidentMiB();
    figures.peakClosed = PeakMiB();
    return figures;
}

int MadeUpMessage(int lines)
{
    const BenchClock::time_point textStart = BenchClock::now();
    QString text = QStringLiteral("Файл сохранен в папке /home/user/orvo/\r\nПропущено дабл ID: %1").arg(lines);
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("\r\n%1 - Меч ^ff0000Red (%2 list)").arg(100000 + i).arg(i % 200);
    text.squeeze();
    const double textMs = MillisecondsSince(textStart);
    const double before = ResidentMiB();

    const BoxFigures box = ShowAndClose(text);
    const double textMiB = static_cast<double>(text.size()) * 2 / Mebibyte;
    const double boxMiB = box.residentShown - before;
    std::fprintf(stderr, "lines %d, text %.1f MiB built in %.0f ms\n", lines, textMiB, textMs);
    std::fprintf(stderr, "box built and shown in %.0f ms (%.2f x the text's building)\n", box.shownMs,
                 box.shownMs / textMs);
    std::fprintf(stderr, "box adds %.1f MiB = %.2f x the text's size; %dx%d\n", boxMiB, boxMiB / textMiB, box.width,
                 box.height);
    return 0;
}

int Generate(const QString& elements, const QString& path, const QString& outDir)
{
    const double elementsMiB = static_cast<double>(QFileInfo(elements).size()) / Mebibyte;
    const double pathMiB = static_cast<double>(QFileInfo(path).size()) / Mebibyte;
    const double boundMiB = 3 * elementsMiB + 3 * pathMiB + 100e6 / Mebibyte;
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "message_box_bench: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const double residentAtStart = ResidentMiB();

    TItemList itemList;
    OrvoPathData pathData;
    const BenchClock::time_point click = BenchClock::now();
    double peakFromClick = 0;
    bool peakReset = true;
    const auto show = [&](const QString& text) {
        const double generationMs = MillisecondsSince(click);
        const double generationPeak = PeakMiB();
        const double resident = ResidentMiB();
        peakFromClick = std::max(peakFromClick, generationPeak);
        // Each box's own peak, not the generation's, from here on.
        peakReset = ResetPeak() && peakReset;
        const EntrySizes entries = MeasureEntries(text);
        std::fprintf(stderr, "generation: %.0f ms; peak %.1f MiB, resident %.1f MiB when the box is asked for\n",
                     generationMs, generationPeak, resident);
        std::fprintf(
            stderr, "message: %lld UTF-16 units (%.1f MiB), %lld skip entries of %.2f units on average, %lld at most\n",
            static_cast<long long>(text.size()), static_cast<double>(text.size()) * 2 / Mebibyte,
            static_cast<long long>(entries.count),
            entries.count > 0 ? static_cast<double>(entries.units) / static_cast<double>(entries.count) : 0.0,
            static_cast<long long>(entries.most));

        const BoxFigures box = ShowAndClose(text);
        // The kernel brings the peak up to date lazily: the larger reading holds.
        peakFromClick = std::max({peakFromClick, box.peakShown, box.peakClosed});
        std::fprintf(stderr, "box %dx%d built and shown in %.0f ms\n", box.width, box.height, box.shownMs);
        std::fprintf(stderr, "box shown: resident %.1f MiB (+%.1f), peak %.1f MiB (+%.1f over the resident before)\n",
                     box.residentShown, box.residentShown - resident, box.peakShown, box.peakShown - resident);
        std::fprintf(stderr, "box closed: resident %.1f MiB, peak while the box was built, shown and closed %.1f MiB\n",
                     box.residentClosed, std::max(box.peakShown, box.peakClosed));
    };
    GenerateItemNameList(elements, path, outDir, itemList, pathData, show);

    std::fprintf(stderr, "inputs: elements %.1f MiB + path %.1f MiB; resident before the click %.1f MiB\n", elementsMiB,
                 pathMiB, residentAtStart);
    std::fprintf(stderr, "peak from the click until the box is closed: %.1f MiB; bound %.1f MiB (%.1f%% of it)%s\n",
                 peakFromClick, boundMiB, 100 * peakFromClick / boundMiB,
                 peakReset ? "" : " [the peak could not be reset: box figures include the generation's]");
    return peakFromClick <= boundMiB ? 0 : 1;
}

// Skip entries without their line breaks: digits, CJK and separators to break after.
QString OneLine(qsizetype units)
{
    const QString entry = QStringLiteral("-2147483648 - 装备名字/icons\\item (12 list) ");
    QString text;
    text.reserve(units);
    while (text.size() < units)
        text += entry;
    text.truncate(units);
    return text;
}

struct RowCosts {
    std::vector<double> readsMs;
    std::vector<double> paintMs;
};

// Rows 63 and 64 read in turn: they lie in two blocks, and the box keeps one, so each read
// wraps its block anew. Then a paint over both blocks.
void MeasureRowsNearTheStart(TTextLinesView& view, RowCosts& costs)
{
    qsizetype read = 0;
    const BenchClock::time_point start = BenchClock::now();
    for (int turn = 0; turn < 100; ++turn)
        read += view.RowText(63).size() + view.RowText(64).size();
    costs.readsMs.push_back(MillisecondsSince(start));
    if (read == 0)
        std::fprintf(stderr, "no rows read\n");
    view.verticalScrollBar()->setValue(50);
    const BenchClock::time_point paint = BenchClock::now();
    view.viewport()->repaint();
    costs.paintMs.push_back(MillisecondsSince(paint));
}

int LongLine(qsizetype units)
{
    const QString oneLine = OneLine(units);
    QString shortLines = oneLine;
    for (qsizetype at = 999; at < shortLines.size(); at += 1000)
        shortLines[at] = QLatin1Char('\n');
    TTextLinesView longView(oneLine);
    TTextLinesView shortView(shortLines);
    for (TTextLinesView* view : {&longView, &shortView}) {
        view->resize(641, 400);
        view->show();
    }
    QApplication::processEvents();
    RowCosts longCosts;
    RowCosts shortCosts;
    constexpr int Runs = 7;
    for (int run = 0; run < Runs; ++run) {
        MeasureRowsNearTheStart(longView, longCosts);
        MeasureRowsNearTheStart(shortView, shortCosts);
    }
    const double longReads = Median(longCosts.readsMs);
    const double shortReads = Median(shortCosts.readsMs);
    const double longPaint = Median(longCosts.paintMs);
    const double shortPaint = Median(shortCosts.paintMs);
    std::fprintf(stderr, "%lld characters, %lld rows in one line, %lld rows in lines of 1000; medians of %d\n",
                 static_cast<long long>(units), static_cast<long long>(longView.RowCount()),
                 static_cast<long long>(shortView.RowCount()), Runs);
    std::fprintf(stderr, "rows 63 and 64 read in turn 100 times: one line %.2f ms, lines of 1000 %.2f ms\n", longReads,
                 shortReads);
    std::fprintf(stderr, "a paint over rows 50 to %d: one line %.2f ms, lines of 1000 %.2f ms\n",
                 50 + longView.viewport()->height() / longView.fontMetrics().lineSpacing(), longPaint, shortPaint);
    std::fprintf(stderr, "ratio one line / lines of 1000: reads %.2f, paint %.2f\n", longReads / shortReads,
                 longPaint / shortPaint);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--generate") == 0)
        return Generate(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    if (argc >= 2 && argc <= 3 && std::strcmp(argv[1], "--long-line") == 0)
        return LongLine(argc == 3 ? std::max(1000LL, std::atoll(argv[2])) : 4000000);
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr,
                     "usage: message_box_bench [LINES]\n"
                     "       message_box_bench --generate ELEMENTS PATH OUTDIR\n"
                     "       message_box_bench --long-line [UNITS]\n");
        return 2;
    }
    return MadeUpMessage(argc > 1 ? std::atoi(argv[1]) : 1000000);
}
