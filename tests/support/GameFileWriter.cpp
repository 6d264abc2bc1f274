/*
 * Builds fixture bytes in memory with Bytes, appending each field little-endian, then composes
 * records, whole elements files and path files from what a test describes; WriteFile and ReadFile
 * move them to and from disk and throw on failure. ElementFile walks every list number the version
 * has and writes, for each list, a size and a count, one Record per item, and the extra blocks
 * that follow certain lists. Record places its fields with Put, which drops bytes past the
 * record's end, so an elementSize smaller than the fields gives a cut record rather than a write
 * out of bounds.
 */
#include "GameFileWriter.h"

#include "CodePage.h"
#include "ElementsOrvo.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace fixture {

Bytes& Bytes::Int32(std::int32_t value)
{
    unsigned char bytes[4];
    PutInt32(bytes, value);
    data_.append(reinterpret_cast<const char*>(bytes), 4);
    return *this;
}

Bytes& Bytes::Raw(const QByteArray& bytes)
{
    data_.append(bytes);
    return *this;
}

Bytes& Bytes::Zeros(qsizetype count)
{
    data_.append(count, '\0');
    return *this;
}

namespace {

void Put(QByteArray& record, qsizetype offset, const QByteArray& bytes)
{
    // Only bytes that land inside the record are copied: a 64-byte name put at offset 4 of a
    // 10-byte record keeps its first 6 bytes.
    for (qsizetype i = 0; i < bytes.size() && offset + i < record.size(); ++i)
        record[offset + i] = bytes[i];
}

QByteArray Int32Bytes(std::int32_t value)
{
    return Bytes().Int32(value).Data();
}

QByteArray NameBytes(const Item& item)
{
    // A raw name is cut or zero-padded to exactly 64 bytes, since leftJustified is called with
    // truncation on.
    if (item.rawName)
        return item.rawName->leftJustified(64, '\0', true);
    QByteArray bytes(64, '\0');
    // At most 32 UTF-16 units, each stored low byte first, so 'A' (0x0041) becomes 41 00; units
    // past 32 are cut, and a shorter name leaves zero bytes behind it.
    const qsizetype units = std::min<qsizetype>(item.name.size(), 32);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = item.name[i].unicode();
        bytes[2 * i] = static_cast<char>(unit & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace

QByteArray Record(int list, const Item& item, std::int32_t size, char filler)
{
    QByteArray record(size, filler);
    // List numbers start at 1 and the offset tables at 0. The ID is put last, at offset 0, so it
    // wins over any name or path-ID bytes placed on the same four bytes.
    Put(record, ListNameOffsets[list - 1], NameBytes(item));
    // A path-ID offset of 0 or less means the list has no path-ID field.
    if (ListPathIdOffsets[list - 1] > 0)
        Put(record, ListPathIdOffsets[list - 1], Int32Bytes(item.pathId));
    Put(record, 0, Int32Bytes(static_cast<std::int32_t>(item.id)));
    return record;
}

QByteArray ElementFile(std::uint32_t version, const std::map<int, List>& lists, const QByteArray& trailer)
{
    Bytes file;
    // The header: the version, then a zero Int32.
    file.UInt32(version).Int32(0);
    const List empty;
    // Every list the version has is written, described or not; a list left out uses the empty
    // List, so it gets its minimum size and a count of 0.
    for (int number = 1; number <= ListCount(version); ++number) {
        const auto found = lists.find(number);
        const List& list = found == lists.end() ? empty : found->second;
        const std::int32_t size = list.elementSize.value_or(MinimumElementSize(number));
        // An explicit count can disagree with the records written, which builds files whose header
        // lies about their contents.
        file.Int32(size).Int32(list.count.value_or(static_cast<std::int32_t>(list.items.size())));
        for (const Item& item : list.items)
            file.Raw(Record(number, item, size, list.filler));
        // An explicit extraLength can likewise disagree with the bytes that follow it.
        const std::int32_t extraLength = list.extraLength.value_or(static_cast<std::int32_t>(list.extraBytes.size()));
        switch (number) {
        // After these four lists comes a fixed 8-byte block with no length field.
        case 13:
        case 36:
        case 62:
        case 103:
            file.Raw("EXTRA-8!");
            break;
        case 23:
            // List 23's extra data is a tag, a length, the bytes and a closing tag; list 56 below
            // has the same except the closing tag.
            file.Raw("(23)").Int32(extraLength).Raw(list.extraBytes).Raw("end.");
            break;
        case 56:
            file.Raw("(56)").Int32(extraLength).Raw(list.extraBytes);
            break;
        default:
            break;
        }
    }
    file.Raw(trailer);
    return file.Data();
}

QByteArray PathFile(std::int32_t timeStamp, const std::vector<PathEntry>& entries, std::optional<std::int32_t> count)
{
    Bytes file;
    // A time stamp, then the entry count, which can be set to disagree with the entries.
    file.Int32(timeStamp).Int32(count.value_or(static_cast<std::int32_t>(entries.size())));
    for (const PathEntry& entry : entries)
        file.Int32(entry.id).Int32(entry.length.value_or(static_cast<std::int32_t>(entry.text.size()))).Raw(entry.text);
    return file.Data();
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A short write counts as a failure as well as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + fileName.toStdString());
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    return file.readAll();
}

QByteArray Gbk(const char* utf8)
{
    // Code page 936 is GBK.
    return EncodeCodePage(QString::fromUtf8(utf8), 936);
}

}  // namespace fixture
