// Any bytes as path.data, its texts converted from code page 936: read whole or
// refused with an error, never out of bounds.

#include "ElementsOrvo.h"
#include "Errors.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = ScratchFile(QStringLiteral("path.data"), reinterpret_cast<const char*>(data), size);
    OrvoPathData table;
    try {
        ReadPathData(file, table);
        // Each entry takes 8 bytes of the file at least; the table holds the last path of each ID.
        if (table.objects.size() > size / 8)
            std::abort();
        for (const OrvoPathObject& entry : table.objects) {
            if (!table.data.contains(entry.id))
                std::abort();
        }
        // The dictionary read alone holds the same paths, decoded through its own table.
        OrvoPathData dictionaryOnly;
        ReadPathDictionary(file, dictionaryOnly);
        if (!dictionaryOnly.objects.empty() || dictionaryOnly.data.size() != table.data.size())
            std::abort();
        for (const OrvoPathObject& entry : table.objects) {
            if (dictionaryOnly.data.value(entry.id) != table.data.value(entry.id))
                std::abort();
        }
    } catch (const EError&) {
    }
    return 0;
}
