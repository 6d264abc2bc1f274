// libFuzzer target: any bytes as elements.data and as path.data are read whole or
// refused with an error, never read out of bounds.

#include "ElementsOrvo.h"
#include "Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString fileName = dir.filePath("input.data");
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TItemList items;
    try {
        ReadElementItems(fileName, items, [](const QString&) {});
    } catch (const EError&) {
    }
    OrvoPathData table;
    try {
        ReadPathData(fileName, table);
    } catch (const EError&) {
    }
    return 0;
}
