// Times the item-name generation against the io floor, side by side in one run:
//   itemnames_bench ELEMENTS PATH OUTDIR [--repeat K]
// stdout: the messages of the first generation, one per line. stderr: the medians, the
// generation's peak memory on the window's first and second click and, as the last line,
// the ratio of generation to io floor.

#include "IoFloor.h"
#include "ItemNames.h"
#include "ProcessMemory.h"
#include "Timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

constexpr int DefaultRepeat = 7;

int Usage()
{
    std::fprintf(stderr, "usage: itemnames_bench ELEMENTS PATH OUTDIR [--repeat K]\n");
    return 2;
}

struct Arguments {
    QString elements;
    QString path;
    QString outDir;
    int repeat = DefaultRepeat;
};

bool ParseArguments(int argc, char** argv, Arguments& arguments)
{
    std::vector<QString> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            if (!ParseRepeat(argv[++i], arguments.repeat))
                return false;
        } else if (std::strncmp(argv[i], "--", 2) == 0) {
            return false;
        } else {
            positional.push_back(QFile::decodeName(argv[i]));
        }
    }
    if (positional.size() != 3)
        return false;
    arguments.elements = positional[0];
    arguments.path = positional[1];
    arguments.outDir = positional[2];
    return true;
}

// In slices, so that a message as large as the input is not held a second time in UTF-8
// and the peak memory is the generation's own.
void PrintMessage(const QString& text)
{
    constexpr qsizetype Slice = 1 << 16;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = std::min(Slice, text.size() - at);
        if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
            --length;
        const QByteArray utf8 = QStringView(text).mid(at, length).toUtf8();
        std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
        at += length;
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One generation with fresh tables, as on the window's first click; building and
// releasing the tables is not timed.
double TimeGeneration(const Arguments& arguments, const MessageSink& sink)
{
    TItemList itemList;
    OrvoPathData pathData;
    const auto start = BenchClock::now();
    GenerateItemNameList(arguments.elements, arguments.path, arguments.outDir, itemList, pathData, sink);
    return MillisecondsSince(start);
}

double TimeIoFloor(const Arguments& arguments, const QString& floorFile, std::uint64_t outputBytes,
                   std::vector<char>& buffer)
{
    const auto start = BenchClock::now();
    RunIoFloor(QFile::encodeName(arguments.elements).toStdString(), QFile::encodeName(arguments.path).toStdString(),
               floorFile, outputBytes, buffer);
    return MillisecondsSince(start);
}

struct WindowPeaks {
    double first = 0;
    double second = 0;
    bool secondAlone = false;  // whether the peak was lowered between the two
};

// Two clicks of one window, which keeps its element list and path table between them:
// the peak of each. The first shows its messages and warms the page cache; nothing ran
// before it, so its peak is the generation's own.
WindowPeaks MeasureWindowPeaks(const Arguments& arguments)
{
    TItemList itemList;
    OrvoPathData pathData;
    WindowPeaks peaks;
    GenerateItemNameList(arguments.elements, arguments.path, arguments.outDir, itemList, pathData, PrintMessage);
    peaks.first = PeakMiB();
    peaks.secondAlone = ResetPeak();
    GenerateItemNameList(arguments.elements, arguments.path, arguments.outDir, itemList, pathData,
                         [](const QString&) {});
    peaks.second = PeakMiB();
    return peaks;
}

int Run(const Arguments& arguments)
{
    if (!QDir().mkpath(arguments.outDir)) {
        std::fprintf(stderr, "itemnames_bench: cannot create %s\n", qPrintable(arguments.outDir));
        return 1;
    }
    // Removed first, so that the size below is that of this run's output, or 0 when it wrote none.
    const QString outputFile = QDir(arguments.outDir).filePath(QStringLiteral("items_ext.txt"));
    QFile::remove(outputFile);
    // The floor replaces a file that exists, as every timed generation replaces items_ext.txt.
    const QString floorFile = QDir(arguments.outDir).filePath(QStringLiteral("io_floor_output.tmp"));
    if (QFile floorOutput(floorFile); !floorOutput.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "itemnames_bench: cannot create %s\n", qPrintable(floorFile));
        return 1;
    }

    // The two untimed runs of the window's clicks.
    const WindowPeaks peaks = MeasureWindowPeaks(arguments);
    const auto outputBytes = static_cast<std::uint64_t>(QFileInfo(outputFile).size());
    std::vector<char> floorBuffer;
    TimeIoFloor(arguments, floorFile, outputBytes, floorBuffer);

    const MessageSink discard = [](const QString&) {};
    std::vector<double> generation;
    std::vector<double> ioFloor;
    for (int run = 0; run < arguments.repeat; ++run) {
        generation.push_back(TimeGeneration(arguments, discard));
        ioFloor.push_back(TimeIoFloor(arguments, floorFile, outputBytes, floorBuffer));
    }
    QFile::remove(floorFile);

    const double generationMedian = Median(generation);
    const double ioFloorMedian = Median(ioFloor);
    std::fprintf(stderr, "inputs: %lld + %lld bytes, items_ext.txt: %llu bytes\n",
                 static_cast<long long>(QFileInfo(arguments.elements).size()),
                 static_cast<long long>(QFileInfo(arguments.path).size()),
                 static_cast<unsigned long long>(outputBytes));
    std::fprintf(stderr, "generation median of %d: %.1f ms\n", arguments.repeat, generationMedian);
    std::fprintf(stderr, "io-floor median of %d: %.1f ms\n", arguments.repeat, ioFloorMedian);
    std::fprintf(stderr, "generation peak memory: %.1f MiB\n", peaks.first);
    std::fprintf(stderr, "second click's peak memory, tables kept: %.1f MiB%s\n", peaks.second,
                 peaks.secondAlone ? "" : " (not lowered after the first: at least the first's)");
    std::fprintf(stderr, "ratio generation/io-floor: %.2f\n", generationMedian / ioFloorMedian);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments))
        return Usage();
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        // Only a failure to create or write the output gets here: the generation shows
        // every other outcome as a message.
        std::fprintf(stderr, "itemnames_bench: %s\n", error.what());
        return 1;
    }
}
