#include "ElementsOrvo.h"

#include "Errors.h"
#include "FileCursor.h"

#include <cstring>
#include <string>

namespace {

constexpr std::int64_t SmallestEntrySize = 8;  // ID and text length
// A longer text is read and converted in pieces of this size, so that no buffer holds
// it whole beside its converted form.
constexpr std::int64_t TextPieceBytes = 1 << 20;
// Every entry takes at most three pool bytes per file byte: its ID and length in no more
// than its 8 header bytes, a byte of text in at most three bytes of UTF-8.
constexpr std::size_t MostPoolBytesPerFileByte = 3;

// Reads the header, setting `timeStamp` first, calls `begin` with the bytes after it, and
// hands each entry's ID and text length to `entry`, which takes the text from the file, in
// file order. Nothing is sized by the count: a count the rest of the file cannot hold is
// refused, and the tables grow with the entries read.
template <typename Begin, typename Entry>
void ReadPathEntries(FileCursor& file, std::int32_t& timeStamp, Begin&& begin, Entry&& entry)
{
    const auto header = [] { return QStringLiteral("the file header"); };
    timeStamp = file.TakeInt32(header);
    const std::int32_t count = file.TakeInt32(header);
    if (count < 0)
        throw ERangeError();
    if (count * SmallestEntrySize > file.Remaining())
        file.FailEndsEarly(count * SmallestEntrySize,
                           QStringLiteral("the %1 entries (at least 8 bytes each)").arg(count));
    begin(file.Remaining());
    for (std::int32_t index = 0; index < count; ++index) {
        const auto where = [index] { return QStringLiteral("entry %1").arg(index + 1); };
        const std::int32_t id = file.TakeInt32(where);
        const std::int32_t length = file.TakeInt32(where);
        if (length < 0)
            throw ERangeError();
        entry(file, id, length, where);
    }
}

// The length of the text at `text` up to its first zero byte.
std::size_t TextLength(const char* text, std::int64_t length)
{
    const auto* zero = static_cast<const char*>(std::memchr(text, 0, static_cast<std::size_t>(length)));
    return zero ? static_cast<std::size_t>(zero - text) : static_cast<std::size_t>(length);
}

// Adds the text of `length` bytes at the file's position to the dictionary's entry `id`.
template <typename Describe>
void AddText(FileCursor& file, PathDictionary& dictionary, std::int32_t id, std::int64_t length, Describe&& where,
             std::string& piece)
{
    dictionary.BeginGameText(id, static_cast<std::size_t>(length));
    if (length <= TextPieceBytes) {
        const auto* text = reinterpret_cast<const char*>(file.Take(length, where));
        dictionary.EndGameText(text, TextLength(text, length));
        return;
    }
    // `piece` holds the byte the last piece left, then the next bytes of the file.
    piece.clear();
    for (std::int64_t left = length;;) {
        const std::int64_t take = std::min(left, TextPieceBytes);
        const auto* bytes = reinterpret_cast<const char*>(file.Take(take, where));
        left -= take;
        const std::size_t used = TextLength(bytes, take);
        piece.append(bytes, used);
        if (used < static_cast<std::size_t>(take) || left == 0) {
            dictionary.EndGameText(piece.data(), piece.size());
            file.Skip(left, where);
            return;
        }
        piece.erase(0, dictionary.AddGameTextPart(piece.data(), piece.size()));
    }
}

// What ReadPathEntries calls once the header is read: empties the table's objects and
// reserves its pool for the most that the bytes of entries can give.
auto StartTable(OrvoPathData& Table)
{
    return [&Table](std::int64_t bytes) {
        Table.objects.clear();
        Table.data.ReservePool(static_cast<std::size_t>(bytes) * MostPoolBytesPerFileByte);
    };
}

}  // namespace

void ReadPathData(const QString& FileName, OrvoPathData& Table)
{
    // The table holds a fresh dictionary even when the file cannot be opened.
    Table.data = PathDictionary();
    try {
        FileCursor file(FileName);
        ReadPathEntries(file, Table.time_stamp, StartTable(Table),
                        [&](FileCursor& from, std::int32_t id, std::int32_t length, auto&& where) {
                            const auto* text = reinterpret_cast<const char*>(from.Take(length, where));
                            const auto bytes =
                                QByteArray::fromRawData(text, static_cast<qsizetype>(TextLength(text, length)));
                            Table.objects.push_back({id, AnsiToWideCodePage(bytes, GameCodePage)});
                            Table.data.AddGameText(id, bytes.constData(), static_cast<std::size_t>(bytes.size()));
                        });
    } catch (...) {
        // The entries read before the error stay in the table.
        Table.data.IndexAdded();
        throw;
    }
    Table.data.IndexAdded();
}

void ReadPathDictionary(const QString& FileName, OrvoPathData& Table, const std::function<void()>& Sound)
{
    Table.data = PathDictionary();
    // The entries' headers are walked first: a file that cannot hold its count, or that
    // another error ends, is refused before any text is converted, at the cost of the read
    // buffers rather than of up to three times its size in text. A table that fails is
    // not used.
    {
        FileCursor walk(FileName);
        std::int32_t timeStamp = 0;
        ReadPathEntries(
            walk, timeStamp, [](std::int64_t) {},
            [](FileCursor& file, std::int32_t, std::int32_t length, auto&& where) { file.Skip(length, where); });
    }
    if (Sound)
        Sound();
    FileCursor file(FileName);
    std::string piece;
    ReadPathEntries(file, Table.time_stamp, StartTable(Table),
                    [&](FileCursor& from, std::int32_t id, std::int32_t length, auto&& where) {
                        AddText(from, Table.data, id, length, where, piece);
                    });
    Table.data.IndexAdded();
}
