#include "ElementsOrvo.h"

#include "Errors.h"
#include "FileCursor.h"

#include <cstring>

namespace {

constexpr std::int64_t SmallestEntrySize = 8;  // ID and text length

// Reads the header into Table and hands each entry's ID and text, up to its first zero
// byte, to `entry`, in file order. `reserve` learns the entry count and the bytes after the
// header first: both are checked against the file, so they never exceed what it holds.
template <typename Reserve, typename Entry>
void ReadPathEntries(const QString& FileName, OrvoPathData& Table, Reserve&& reserve, Entry&& entry)
{
    // The table holds a fresh dictionary even when the file cannot be opened.
    Table.data = PathDictionary();
    FileCursor file(FileName);
    const auto header = [] { return QStringLiteral("the file header"); };
    Table.time_stamp = file.TakeInt32(header);
    const std::int32_t count = file.TakeInt32(header);
    if (count < 0)
        throw ERangeError();
    if (count * SmallestEntrySize > file.Remaining())
        file.FailEndsEarly(count * SmallestEntrySize,
                           QStringLiteral("the %1 entries (at least 8 bytes each)").arg(count));
    Table.objects.clear();
    reserve(count, file.Remaining());

    for (std::int32_t index = 0; index < count; ++index) {
        const auto where = [index] { return QStringLiteral("entry %1").arg(index + 1); };
        const std::int32_t id = file.TakeInt32(where);
        const std::int32_t length = file.TakeInt32(where);
        if (length < 0)
            throw ERangeError();
        const auto* text = reinterpret_cast<const char*>(file.Take(length, where));
        const auto* zero = static_cast<const char*>(std::memchr(text, 0, static_cast<std::size_t>(length)));
        entry(id, text, zero ? static_cast<std::size_t>(zero - text) : static_cast<std::size_t>(length));
    }
}

}  // namespace

void ReadPathData(const QString& FileName, OrvoPathData& Table)
{
    // Entries in memory are larger than on disk: the objects grow with the entries read, so
    // a count the rest of the file contradicts costs nothing before it is refused.
    ReadPathEntries(
        FileName, Table, [&](std::int32_t count, std::int64_t) { Table.data.Reserve(static_cast<std::size_t>(count)); },
        [&](std::int32_t id, const char* text, std::size_t length) {
            const auto bytes = QByteArray::fromRawData(text, static_cast<qsizetype>(length));
            Table.objects.push_back({id, AnsiToWideCodePage(bytes, GameCodePage)});
            Table.data.insert(id, Table.objects.back().path);
        });
}

void ReadPathDictionary(const QString& FileName, OrvoPathData& Table)
{
    ReadPathEntries(
        FileName, Table,
        [&](std::int32_t count, std::int64_t bytes) {
            Table.data.Reserve(static_cast<std::size_t>(count), static_cast<std::size_t>(bytes));
        },
        [&](std::int32_t id, const char* text, std::size_t length) {
            Table.data.PrefetchSlot(id);  // arrives while the text is converted
            Table.data.InsertGameText(id, text, length);
        });
}
