// The whole generation with a fuzzed elements.data or path.data beside a valid other
// file: every outcome is a message, and what it writes keeps the format of
// items_ext.txt whatever the names hold: four fields a line, CR LF after each line,
// no markup in a line without a colour code.

#include "Errors.h"
#include "FuzzScratch.h"
#include "GameFileWriter.h"
#include "ItemNames.h"

namespace {

QByteArray ValidElements()
{
    using fixture::Item;
    using fixture::List;
    return fixture::ElementFile(fixture::Version160, {
                                                         {4, List{{Item{1, "^ff0000Red", 10}, Item{2, "a|b<c>", 11}}}},
                                                         {7, List{{Item{1, "dup", 10}, Item{3, " x\r\ny ", 0}}}},
                                                         {39, List{{Item{4, "&amp;"}}}},
                                                     });
}

QByteArray ValidPaths()
{
    return fixture::PathFile(1, {{10, "icons\\Sword.DDS"}, {11, fixture::Gbk("图标\\斧.dds")}, {0, "zero.dds"}});
}

void CheckOutput(const QByteArray& output)
{
    if (!output.isEmpty() && !output.endsWith("\r\n"))
        std::abort();
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;  // after the last line end
        if (!line.endsWith('\r') || line.count('|') != 3)
            std::abort();
        // Markup comes only with a colour code's tags (whose later passes may take tag
        // text into a code, as the rewrite does); a name without one carries none.
        if (!line.contains("<font color=#") && (line.contains('<') || line.contains('>')))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses which of the two files is fuzzed.
    const bool fuzzPaths = data[0] & 1;
    const QByteArray fuzzed(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QByteArray elements = fuzzPaths ? ValidElements() : fuzzed;
    const QByteArray paths = fuzzPaths ? fuzzed : ValidPaths();
    const QString elemFile = ScratchFile(QStringLiteral("elements.data"), elements.constData(), elements.size());
    const QString pathFile = ScratchFile(QStringLiteral("path.data"), paths.constData(), paths.size());
    const QString output = ScratchFolder() + QStringLiteral("items_ext.txt");
    QFile::remove(output);

    TItemList items;
    OrvoPathData pathData;
    int messages = 0;
    GenerateItemNameList(elemFile, pathFile, ScratchFolder(), items, pathData, [&](const QString&) { ++messages; });
    if (messages == 0)
        std::abort();
    QFile written(output);
    if (written.open(QIODevice::ReadOnly))
        CheckOutput(written.readAll());
    return 0;
}
