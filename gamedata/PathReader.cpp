#include "ElementsOrvo.h"

#include "Errors.h"
#include "FileCursor.h"

namespace {

constexpr std::uint16_t GameCodePage = 936;
constexpr std::int64_t SmallestEntrySize = 8;  // ID and text length

}  // namespace

void ReadPathData(const QString& FileName, OrvoPathData& Table)
{
    // The table holds a fresh dictionary even when the file cannot be opened.
    Table.data = QHash<std::int32_t, QString>();
    FileCursor file(FileName);
    const auto header = [] { return QStringLiteral("the file header"); };
    Table.time_stamp = file.TakeInt32(header);
    const std::int32_t count = file.TakeInt32(header);
    if (count < 0)
        throw ERangeError();
    if (count * SmallestEntrySize > file.Remaining())
        file.FailEndsEarly(count * SmallestEntrySize, QStringLiteral("the %1 entries (at least 8 bytes each)").arg(count));

    // Entries in memory are larger than on disk: the table grows with the entries read,
    // so a count the rest of the file contradicts costs nothing before it is refused.
    Table.objects.clear();
    for (std::int32_t index = 0; index < count; ++index) {
        const auto entry = [index] { return QStringLiteral("entry %1").arg(index + 1); };
        OrvoPathObject& object = Table.objects.emplace_back();
        object.id = file.TakeInt32(entry);
        const std::int32_t length = file.TakeInt32(entry);
        if (length < 0)
            throw ERangeError();
        const unsigned char* text = file.Take(length, entry);
        object.path = AnsiToWideCodePage(QByteArray::fromRawData(reinterpret_cast<const char*>(text), length), GameCodePage);
        Table.data.insert(object.id, object.path);
    }
}
