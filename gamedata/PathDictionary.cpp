#include "PathDictionary.h"

#include "CodePage.h"
#include "Errors.h"
#include "GameText.h"
#include "HugePages.h"
#include "Utf8.h"

namespace {

// At most 7 slots in 10 are used: short probe runs, and about 23 bytes per ID.
std::size_t CapacityFor(std::size_t count)
{
    return std::max<std::size_t>(16, count + count * 3 / 7 + 1);
}

}  // namespace

PathDictionary::PathDictionary(std::initializer_list<std::pair<std::int32_t, QString>> entries)
{
    Reserve(entries.size());
    for (const auto& [id, path] : entries)
        insert(id, path);
}

void PathDictionary::Reserve(std::size_t count, std::size_t textBytes)
{
    if (textBytes > pool_.capacity()) {
        pool_.reserve(textBytes);
        AdviseHugePages(pool_.data(), pool_.capacity());
    }
    if (CapacityFor(count) > slots_.size())
        Rebuild(CapacityFor(count));
}

void PathDictionary::insert(std::int32_t id, const QString& path)
{
    const std::size_t start = pool_.size();
    AppendUtf8(pool_, reinterpret_cast<const char16_t*>(path.utf16()), path.size());
    MapTo(id, start);
}

void PathDictionary::InsertGameText(std::int32_t id, const char* bytes, std::size_t length)
{
    static_assert(GameCodePage == 936, "the fast decoding table is code page 936's");
    const std::size_t start = pool_.size();
    AppendCodePage936AsUtf8(pool_, bytes, length);
    MapTo(id, start);
}

QString PathDictionary::value(std::int32_t id) const
{
    const auto path = FindUtf8(id);
    return path ? QString::fromUtf8(path->data(), static_cast<qsizetype>(path->size())) : QString();
}

void PathDictionary::MapTo(std::int32_t id, std::size_t start)
{
    const std::size_t length = pool_.size() - start;
    if (length >= FreeSlot) {
        pool_.resize(start);
        throw EOutOfMemory();
    }
    if (CapacityFor(size_ + 1) > slots_.size())
        Rebuild(2 * CapacityFor(size_ + 1));
    const auto key = static_cast<std::uint32_t>(id);
    std::size_t at = Home(id);
    while (slots_[at].length != FreeSlot && slots_[at].key != key)
        if (++at == slots_.size())
            at = 0;
    // A replaced path stays in the pool unused: a file holds few repeated IDs.
    if (slots_[at].length == FreeSlot)
        ++size_;
    slots_[at] = {key, static_cast<std::uint32_t>(length), start};
}

void PathDictionary::Rebuild(std::size_t capacity)
{
    std::vector<Slot> old;
    old.reserve(capacity);
    AdviseHugePages(old.data(), capacity * sizeof(Slot));
    old.resize(capacity);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.length == FreeSlot)
            continue;
        std::size_t at = Home(static_cast<std::int32_t>(slot.key));
        while (slots_[at].length != FreeSlot)
            if (++at == slots_.size())
                at = 0;
        slots_[at] = slot;
    }
}
