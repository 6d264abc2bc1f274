#pragma once
// ID to path of a loaded path.data, kept compact: every path in one UTF-8 text pool
// and an open-addressing index of ID, length and offset. A table of millions of tiny
// entries then costs about as much as its file, not a node and a string per entry.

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

    // Room for `count` IDs without growing the index, and for `textBytes` bytes of paths.
    void Reserve(std::size_t count, std::size_t textBytes = 0);
    // Maps `id` to `path`; a path already mapped to it is replaced.
    void insert(std::int32_t id, const QString& path);
    // The same, with the path text as path.data stores it: code page 936, `length` bytes.
    void InsertGameText(std::int32_t id, const char* bytes, std::size_t length);

    // The path of `id` in UTF-8; empty when the ID is not mapped.
    std::optional<std::string_view> FindUtf8(std::int32_t id) const
    {
        const Slot* slot = Find(id);
        if (!slot)
            return std::nullopt;
        return std::string_view(pool_.data() + slot->offset, slot->length);
    }
    // Fetch into the cache ahead of a look-up: first the index slot of `id`, then, once
    // that has come, the end of its path, where the file name stands.
    void PrefetchSlot(std::int32_t id) const
    {
        if (!slots_.empty())
            PrefetchLine(&slots_[Home(id)]);
    }
    void PrefetchPathEnd(std::int32_t id) const
    {
        if (const Slot* slot = Find(id); slot && slot->length > 0) {
            const char* end = pool_.data() + slot->offset + slot->length;
            PrefetchLine(end - 1);
            PrefetchLine(end - std::min<std::uint32_t>(slot->length, 32));
        }
    }

    QString value(std::int32_t id) const;  // empty when the ID is not mapped
    bool contains(std::int32_t id) const { return Find(id) != nullptr; }
    qsizetype size() const { return static_cast<qsizetype>(size_); }
    bool isEmpty() const { return size_ == 0; }

private:
    struct Slot {
        std::uint32_t key = 0;
        std::uint32_t length = FreeSlot;  // bytes of the path in the pool; FreeSlot marks a free slot
        std::size_t offset = 0;
    };
    static constexpr std::uint32_t FreeSlot = 0xFFFFFFFF;

    std::size_t Home(std::int32_t id) const
    {
        const std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
        return static_cast<std::size_t>((std::uint64_t(hash) * slots_.size()) >> 32);
    }
    const Slot* Find(std::int32_t id) const
    {
        if (slots_.empty())
            return nullptr;
        const auto key = static_cast<std::uint32_t>(id);
        for (std::size_t at = Home(id);;) {
            const Slot& slot = slots_[at];
            if (slot.length == FreeSlot)
                return nullptr;
            if (slot.key == key)
                return &slot;
            if (++at == slots_.size())
                at = 0;
        }
    }
    // Maps `id` to the bytes appended to the pool since `start`.
    void MapTo(std::int32_t id, std::size_t start);
    void Rebuild(std::size_t capacity);

    std::string pool_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};
