#include "ElementsOrvo.h"

#include "Errors.h"
#include "FileCursor.h"
#include "HugePages.h"

#include <algorithm>
#include <optional>

namespace {

// The bytes some lists carry after their records, none of them used: a fixed part,
// for two lists a stored length M and M bytes, then a fixed tail.
struct ExtraData {
    std::int64_t lead = 0;
    bool hasLength = false;
    std::int64_t tail = 0;
};

ExtraData ExtraDataAfter(int list)
{
    switch (list) {
    case 13:
    case 36:
    case 62:
    case 103:
        return {8, false, 0};
    case 23:
        return {4, true, 4};
    case 56:
        return {4, true, 0};
    default:
        return {};
    }
}

// Bytes of extra data after a list, from the length it stores; empty when it cannot say.
std::optional<std::int64_t> ExtraDataSize(const FileCursor& file, int list, std::int64_t at)
{
    const ExtraData extra = ExtraDataAfter(list);
    if (!extra.hasLength)
        return extra.lead + extra.tail;
    const auto length = file.PeekInt32At(at + extra.lead);
    if (!length || *length < 0)
        return std::nullopt;
    return extra.lead + 4 + std::int64_t(*length) + extra.tail;
}

// The number of records the lists announce, walking their headers only, up to the first
// list that the reading proper would refuse. Reserving it up front spares the list its
// regrowth; it never exceeds what the file can hold.
std::size_t AnnouncedRecordCount(const FileCursor& file, int listCount)
{
    std::size_t total = 0;
    std::int64_t at = file.Position();
    for (int list = 1; list <= listCount; ++list) {
        const auto size = file.PeekInt32At(at);
        const auto count = file.PeekInt32At(at + 4);
        if (!size || !count || *size < 0 || *size > MaxElementSize)
            break;
        at += 8;
        if (*count > 0) {
            const std::int64_t bytes = std::int64_t(*count) * *size;
            if (*size < MinimumElementSize(list) || bytes > file.Size() - at)
                break;
            total += static_cast<std::size_t>(*count);
            at += bytes;
        }
        const auto extra = ExtraDataSize(file, list, at);
        if (!extra)
            break;
        at += *extra;
    }
    return total;
}

QString ListPlace(const char* what, int list)
{
    return QStringLiteral("%1 of list %2").arg(QLatin1String(what)).arg(list);
}

void ReadRecords(FileCursor& file, TItemList& List, int list, std::int32_t size, std::int32_t count,
                 const std::function<void(std::size_t)>& recordsRead)
{
    const std::int64_t total = std::int64_t(count) * size;
    if (total > file.Remaining())
        file.FailEndsEarly(total,
                           QStringLiteral("the %1 records of list %2 (%3 bytes each)").arg(count).arg(list).arg(size));

    const std::int32_t nameOffset = ListNameOffsets[list - 1];
    const std::int32_t pathIdOffset = ListPathIdOffsets[list - 1];
    for (std::int32_t index = 0; index < count; ++index) {
        const unsigned char* record =
            file.Take(size, [&] { return QStringLiteral("record %1 of list %2").arg(index + 1).arg(list); });
        TItemEntry entry;  // every field is set here, so the record is not zero-filled first
        if (nameOffset > 0)
            std::memcpy(entry.name, record + nameOffset, sizeof entry.name);
        else
            std::fill(std::begin(entry.name), std::end(entry.name), u'\0');
        entry.path_id = pathIdOffset > 0 ? Int32At(record + pathIdOffset) : 0;
        entry.id = static_cast<std::uint32_t>(Int32At(record));
        entry.list = static_cast<std::uint16_t>(list);
        List.push_back(entry);
        if (recordsRead && ((index + 1) % ElementRecordsPerReport == 0 || index + 1 == count))
            recordsRead(List.size());
    }
}

void SkipExtraData(FileCursor& file, int list)
{
    const auto place = [list] { return ListPlace("the extra data", list); };
    const ExtraData extra = ExtraDataAfter(list);
    file.Skip(extra.lead, place);
    if (extra.hasLength) {
        const std::int32_t length = file.TakeInt32(place);
        if (length < 0)
            throw ERangeError();
        file.Skip(length, place);
    }
    file.Skip(extra.tail, place);
}

}  // namespace

QString TItemEntry::Name() const
{
    const auto end = std::find(std::begin(name), std::end(name), u'\0');
    return QString(reinterpret_cast<const QChar*>(name), end - std::begin(name));
}

bool ReadElementItems(const QString& FileName, TItemList& List, const MessageSink& ShowMessage)
{
    return ReadElementItems(FileName, List, ShowMessage, {});
}

bool ReadElementItems(const QString& FileName, TItemList& List, const MessageSink& ShowMessage,
                      const std::function<void(std::size_t)>& recordsRead)
{
    List.clear();
    FileCursor file(FileName);
    const auto header = [] { return QStringLiteral("the file header"); };
    const auto version = static_cast<std::uint32_t>(file.TakeInt32(header));
    file.Skip(4, header);

    const int listCount = ListCountForVersion(version);
    if (listCount == 0) {
        ShowMessage(QStringLiteral("Unknown file version"));
        return false;
    }

    List.reserve(AnnouncedRecordCount(file, listCount));
    AdviseHugePages(List.data(), List.capacity() * sizeof(TItemEntry));
    for (int list = 1; list <= listCount; ++list) {
        const auto listHeader = [list] { return ListPlace("the header", list); };
        const std::int32_t size = file.TakeInt32(listHeader);
        const auto refuseSize = [&] {
            ShowMessage(QStringLiteral("Wrong elemsize %1 on list %2").arg(size).arg(list));
            return false;
        };
        if (size > MaxElementSize)
            return refuseSize();
        if (size < 0)
            throw ERangeError();
        const std::int32_t count = file.TakeInt32(listHeader);
        if (count > 0) {
            // A record too small for the fields read from it would be read past its end.
            if (size < MinimumElementSize(list))
                return refuseSize();
            ReadRecords(file, List, list, size, count, recordsRead);
        }
        SkipExtraData(file, list);
    }
    return true;
}
