// Times the item-name generation on samples of the same size side by side in one run:
//   crafted_bench OUTDIR BASELINE SAMPLE... [--repeat K]
// Each argument after OUTDIR is a folder holding elements.data and path.data, such as
// make_sample_data writes with --crafted-paths or --crafted-ids; the first is the baseline
// (random IDs). stderr: each sample's median time and its ratio to the baseline.

#include "ItemNames.h"
#include "Timing.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

constexpr int DefaultRepeat = 5;

int Usage()
{
    std::fprintf(stderr, "usage: crafted_bench OUTDIR BASELINE SAMPLE... [--repeat K]\n");
    return 2;
}

double TimeGeneration(const QString& folder, const QString& outDir, const MessageSink& sink)
{
    TItemList itemList;
    OrvoPathData pathData;
    const QDir samples(folder);
    const auto start = BenchClock::now();
    GenerateItemNameList(samples.filePath("elements.data"), samples.filePath("path.data"), outDir, itemList, pathData,
                         sink);
    return MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<QString> positional;
    int repeat = DefaultRepeat;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            if (!ParseRepeat(argv[++i], repeat))
                return Usage();
        } else if (std::strncmp(argv[i], "--", 2) == 0) {
            return Usage();
        } else {
            positional.push_back(QFile::decodeName(argv[i]));
        }
    }
    if (positional.size() < 3)
        return Usage();
    const QString outDir = positional[0];
    const std::vector<QString> samples(positional.begin() + 1, positional.end());
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "crafted_bench: cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    try {
        // One untimed run of each warms the page cache; its messages say whether it succeeded.
        bool failed = false;
        for (const QString& sample : samples)
            TimeGeneration(sample, outDir, [&](const QString& text) {
                if (!text.startsWith(QStringLiteral("Файл сохранен"))) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(sample), qPrintable(text));
                    failed = true;
                }
            });
        if (failed)
            return 1;
        // The samples take turns, so that a change in the machine's load falls on all alike.
        const MessageSink discard = [](const QString&) {};
        std::vector<std::vector<double>> times(samples.size());
        for (int run = 0; run < repeat; ++run)
            for (std::size_t index = 0; index < samples.size(); ++index)
                times[index].push_back(TimeGeneration(samples[index], outDir, discard));
        const double baseline = Median(times[0]);
        for (std::size_t index = 0; index < samples.size(); ++index)
            std::fprintf(stderr, "%-40s median of %d: %9.1f ms  ratio to %s: %.2f\n", qPrintable(samples[index]),
                         repeat, Median(times[index]), qPrintable(QDir(samples[0]).dirName()),
                         Median(times[index]) / baseline);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crafted_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
