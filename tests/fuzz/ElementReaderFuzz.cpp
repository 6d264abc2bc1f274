// Any bytes as elements.data are read whole or refused with an error or a message,
// never read out of bounds and never sized past what the file holds.

#include "ElementsOrvo.h"
#include "Errors.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = ScratchFile(QStringLiteral("elements.data"), reinterpret_cast<const char*>(data), size);
    TItemList items;
    try {
        ReadElementItems(file, items, [](const QString&) {});
    } catch (const EError&) {
    }
    // Every record came out of the file, at least 68 bytes each (ID and name).
    if (items.size() > size / 68)
        std::abort();
    return 0;
}
