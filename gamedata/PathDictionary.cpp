#include "PathDictionary.h"

#include "CodePage.h"
#include "GameText.h"
#include "HugePages.h"
#include "Utf8.h"

#include <cstring>
#include <utility>

namespace {

// At most 7 slots in 10 are used: short probe runs, and about 17 bytes per ID.
std::size_t CapacityFor(std::size_t count)
{
    return std::max<std::size_t>(16, count + count * 3 / 7 + 1);
}

// Bytes of the length field for a text of at most `most` bytes: 7 bits in each.
int LengthWidth(std::size_t most)
{
    int width = 1;
    while (width < 10 && (most >> (7 * width)) != 0)
        ++width;
    return width;
}

// Writes `length` in exactly `width` bytes, 7 bits each, low bits first, the high bit set
// on all but the last; the width was chosen for the most the text could take.
void PutLength(char* at, std::size_t length, int width)
{
    for (int i = 0; i + 1 < width; ++i, length >>= 7)
        at[i] = static_cast<char>((length & 0x7F) | 0x80);
    at[width - 1] = static_cast<char>(length);
}

}  // namespace

PathDictionary::PathDictionary(std::initializer_list<std::pair<std::int32_t, QString>> entries)
{
    for (const auto& [id, path] : entries)
        insert(id, path);
}

PathDictionary::PathDictionary(PathDictionary&& other) noexcept : hash_(other.hash_)
{
    SwapEntries(other);
}

PathDictionary& PathDictionary::operator=(PathDictionary&& other) noexcept
{
    PathDictionary taken(std::move(other));
    std::swap(hash_, taken.hash_);
    SwapEntries(taken);
    return *this;
}

void PathDictionary::SwapEntries(PathDictionary& other) noexcept
{
    std::swap(pool_, other.pool_);
    std::swap(lengthAt_, other.lengthAt_);
    std::swap(lengthWidth_, other.lengthWidth_);
    std::swap(added_, other.added_);
    std::swap(indexed_, other.indexed_);
    std::swap(indexedEnd_, other.indexedEnd_);
    std::swap(slots_, other.slots_);
    std::swap(size_, other.size_);
}

void PathDictionary::ReservePool(std::size_t bytes)
{
    // Pages are taken only as the pool fills, so a generous reserve costs nothing, and the
    // pool is never copied to grow.
    if (bytes > pool_.capacity()) {
        pool_.reserve(bytes);
        AdviseHugePages(pool_.data(), pool_.capacity());
    }
}

void PathDictionary::insert(std::int32_t id, const QString& path)
{
    Begin(id, static_cast<std::size_t>(path.size()) * Utf8BytesPerUnit);
    AppendUtf8(pool_, reinterpret_cast<const char16_t*>(path.utf16()), path.size());
    End();
    IndexAdded();
}

void PathDictionary::BeginGameText(std::int32_t id, std::size_t mostBytes)
{
    // A byte of code page 936 gives at most three bytes of UTF-8.
    Begin(id, mostBytes * 3);
}

std::size_t PathDictionary::AddGameTextPart(const char* bytes, std::size_t length)
{
    return AppendCodePage936AsUtf8Part(pool_, bytes, length);
}

void PathDictionary::EndGameText(const char* bytes, std::size_t length)
{
    static_assert(GameCodePage == 936, "the fast decoding table is code page 936's");
    AppendCodePage936AsUtf8(pool_, bytes, length);
    End();
}

void PathDictionary::Begin(std::int32_t id, std::size_t mostUtf8Bytes)
{
    const auto key = static_cast<std::uint32_t>(id);
    char keyBytes[4];
    std::memcpy(keyBytes, &key, 4);
    pool_.append(keyBytes, 4);
    lengthAt_ = pool_.size();
    lengthWidth_ = LengthWidth(mostUtf8Bytes);
    pool_.append(static_cast<std::size_t>(lengthWidth_), '\0');
}

void PathDictionary::End()
{
    PutLength(pool_.data() + lengthAt_, pool_.size() - lengthAt_ - static_cast<std::size_t>(lengthWidth_),
              lengthWidth_);
    ++added_;
}

void PathDictionary::IndexAdded()
{
    if (CapacityFor(added_) > slots_.size()) {
        // One by one the index doubles; a file's entries, all added, get the index they need.
        const bool one = added_ == indexed_ + 1 && !slots_.empty();
        Rebuild(one ? 2 * CapacityFor(added_) : CapacityFor(added_));
    }
    // Each entry's slot is fetched into the cache some entries ahead of its use, so that a
    // table of millions of entries is indexed at the pace of memory, not of its latency.
    constexpr int FetchAhead = 16;
    std::size_t ahead = indexedEnd_;
    for (int count = 0; count < FetchAhead && ahead < pool_.size(); ++count, ahead = EntryEnd(ahead))
        PrefetchSlot(static_cast<std::int32_t>(KeyAt(ahead)));
    for (std::size_t at = indexedEnd_; at < pool_.size(); at = EntryEnd(at)) {
        if (ahead < pool_.size()) {
            PrefetchSlot(static_cast<std::int32_t>(KeyAt(ahead)));
            ahead = EntryEnd(ahead);
        }
        MapKey(KeyAt(at), at + 4);
    }
    indexedEnd_ = pool_.size();
    indexed_ = added_;
}

std::uint32_t PathDictionary::KeyAt(std::size_t entry) const
{
    std::uint32_t key;
    std::memcpy(&key, pool_.data() + entry, 4);
    return key;
}

std::size_t PathDictionary::EntryEnd(std::size_t entry) const
{
    const std::string_view text = TextAt(entry + 4);
    return static_cast<std::size_t>(text.data() + text.size() - pool_.data());
}

QString PathDictionary::value(std::int32_t id) const
{
    const auto path = FindUtf8(id);
    return path ? QString::fromUtf8(path->data(), static_cast<qsizetype>(path->size())) : QString();
}

std::size_t PathDictionary::ProbesToFind(std::int32_t id) const
{
    if (slots_.empty())
        return 0;
    std::size_t probes = 1;
    for (std::size_t at = Home(id); slots_[at].placeHigh != FreeSlot && slots_[at].key != std::uint32_t(id);) {
        ++probes;
        if (++at == slots_.size())
            at = 0;
    }
    return probes;
}

void PathDictionary::MapKey(std::uint32_t key, std::size_t place)
{
    std::size_t at = Home(static_cast<std::int32_t>(key));
    while (slots_[at].placeHigh != FreeSlot && slots_[at].key != key)
        if (++at == slots_.size())
            at = 0;
    // A replaced path stays in the pool unused: a file holds few repeated IDs.
    if (slots_[at].placeHigh == FreeSlot)
        ++size_;
    slots_[at] = {key, static_cast<std::uint32_t>(place), static_cast<std::uint32_t>(place >> 32)};
}

void PathDictionary::Rebuild(std::size_t capacity)
{
    std::vector<Slot> old;
    old.reserve(capacity);
    AdviseHugePages(old.data(), capacity * sizeof(Slot));
    old.resize(capacity);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.placeHigh == FreeSlot)
            continue;
        std::size_t at = Home(static_cast<std::int32_t>(slot.key));
        while (slots_[at].placeHigh != FreeSlot)
            if (++at == slots_.size())
                at = 0;
        slots_[at] = slot;
    }
}
