#pragma once
// ID to path of a loaded path.data, kept compact: one pool holds every entry, its ID, the
// length and the path in UTF-8 one after the other, and an open-addressing index holds
// each ID with the place of its entry. A table of millions of tiny entries then costs
// less than three times its file, not a node and a string per entry.
//
// A file's entries are added first and indexed once all are read, so that the index is
// sized by the entries that were there, never by a count the file claims.

#include "IdHash.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Asks for the cache line at `at` ahead of its use. Written out, because the compiler's
// built-in may drop a prefetch that stands in a branch.
inline void PrefetchLine(const void* at)
{
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(at)));
#else
    __builtin_prefetch(at);
#endif
}

class PathDictionary {
public:
    PathDictionary() = default;
    PathDictionary(std::initializer_list<std::pair<std::int32_t, QString>> entries);
    PathDictionary(const PathDictionary&) = default;
    // Leaves `other` an empty table that can be filled again: moved member by member, it
    // would keep its counts without the entries they count.
    PathDictionary(PathDictionary&& other) noexcept;
    PathDictionary& operator=(const PathDictionary&) = default;
    // Lets this table's memory go with the one it takes over: member by member, a pool
    // given an empty one would keep its buffer, and the pages the last file filled.
    PathDictionary& operator=(PathDictionary&& other) noexcept;

    // Maps `id` to `path`; a path already mapped to it is replaced.
    void insert(std::int32_t id, const QString& path);

    // Adding a file's entries: ReservePool with the most the pool can take, then for each
    // entry BeginGameText, its text in code page 936 as AddGameTextPart calls (a long text
    // in pieces) and EndGameText with the rest, and IndexAdded once all are added. Entries
    // added are found only after IndexAdded; a later entry with an ID replaces an earlier.
    void ReservePool(std::size_t bytes);
    // `mostBytes`: the bytes of code page 936 text the entry can have at most.
    void BeginGameText(std::int32_t id, std::size_t mostBytes);
    // Converts the complete characters of `length` bytes of a text that goes on; returns how
    // many bytes it took: all, or all but a last byte that begins a character.
    std::size_t AddGameTextPart(const char* bytes, std::size_t length);
    void EndGameText(const char* bytes, std::size_t length);
    void AddGameText(std::int32_t id, const char* bytes, std::size_t length)
    {
        BeginGameText(id, length);
        EndGameText(bytes, length);
    }
    void IndexAdded();

    // The path of `id` in UTF-8; empty when the ID is not mapped.
    std::optional<std::string_view> FindUtf8(std::int32_t id) const
    {
        const Slot* slot = Find(id);
        if (!slot)
            return std::nullopt;
        return TextAt(Place(*slot));
    }
    // Fetch into the cache ahead of a look-up: first the index slot of `id`, then, once
    // that has come, the first two cache lines of its entry, which hold a path of the
    // usual length whole.
    void PrefetchSlot(std::int32_t id) const
    {
        if (!slots_.empty())
            PrefetchLine(&slots_[Home(id)]);
    }
    void PrefetchPath(std::int32_t id) const
    {
        if (const Slot* slot = Find(id)) {
            const char* entry = pool_.data() + Place(*slot);
            PrefetchLine(entry);
            PrefetchLine(entry + 63);
        }
    }

    QString value(std::int32_t id) const;  // empty when the ID is not mapped
    bool contains(std::int32_t id) const { return Find(id) != nullptr; }
    qsizetype size() const { return static_cast<qsizetype>(size_); }
    bool isEmpty() const { return size_ == 0; }

    // How many index slots a look-up of `id` reads: what tests measure the hash's spread by.
    std::size_t ProbesToFind(std::int32_t id) const;

private:
    // 12 bytes: the index costs at most about 17 bytes per entry of at least 8 file bytes.
    struct Slot {
        std::uint32_t key = 0;
        std::uint32_t placeLow = 0;
        std::uint32_t placeHigh = FreeSlot;  // FreeSlot marks a free slot
    };
    static constexpr std::uint32_t FreeSlot = 0xFFFFFFFF;

    static std::size_t Place(const Slot& slot) { return (std::size_t(slot.placeHigh) << 32) | slot.placeLow; }
    // The text of the entry whose length stands at `place` in the pool.
    std::string_view TextAt(std::size_t place) const
    {
        std::size_t length = 0;
        int shift = 0;
        unsigned char byte;
        do {
            byte = static_cast<unsigned char>(pool_[place++]);
            length |= std::size_t(byte & 0x7F) << shift;
            shift += 7;
        } while (byte & 0x80);
        return std::string_view(pool_.data() + place, length);
    }

    std::size_t Home(std::int32_t id) const
    {
        return static_cast<std::size_t>(hash_.Home(static_cast<std::uint32_t>(id), slots_.size()));
    }
    const Slot* Find(std::int32_t id) const
    {
        if (slots_.empty())
            return nullptr;
        const auto key = static_cast<std::uint32_t>(id);
        for (std::size_t at = Home(id);;) {
            const Slot& slot = slots_[at];
            if (slot.placeHigh == FreeSlot)
                return nullptr;
            if (slot.key == key)
                return &slot;
            if (++at == slots_.size())
                at = 0;
        }
    }
    // The ID of the entry that begins at `entry` in the pool, and where the next begins.
    std::uint32_t KeyAt(std::size_t entry) const;
    std::size_t EntryEnd(std::size_t entry) const;
    void Begin(std::int32_t id, std::size_t mostUtf8Bytes);
    void End();
    // Maps `key` to the entry at `place`, in an index with room for it.
    void MapKey(std::uint32_t key, std::size_t place);
    void Rebuild(std::size_t capacity);
    // Everything but the hash: a table built anew over this one's hash holds no entries.
    void SwapEntries(PathDictionary& other) noexcept;

    IdHash hash_;
    std::string pool_;
    std::size_t lengthAt_ = 0;    // where the entry being added keeps its length
    int lengthWidth_ = 0;         // and in how many bytes
    std::size_t added_ = 0;       // entries in the pool
    std::size_t indexed_ = 0;     // entries in the index
    std::size_t indexedEnd_ = 0;  // the pool up to here is indexed
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};
