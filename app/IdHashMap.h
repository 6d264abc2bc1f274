#pragma once
// A map from 32-bit IDs to small values by open addressing in flat arrays: a
// generation looks up hundreds of thousands of IDs, and node-based tables spend
// most of that time allocating, freeing and missing the cache. The IDs come from a
// data file, so every map hashes with a key of its own (IdHash).

#include "IdHash.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Value>
class IdHashMap {
public:
    explicit IdHashMap(std::size_t expected = 0) { Rehash(CapacityFor(expected)); }

    // The value of `key`, inserted as Value{} when absent; `second` is true when inserted.
    std::pair<Value*, bool> Insert(std::uint32_t key)
    {
        if (key == EmptyKey) {
            const bool inserted = !hasEmptyKey_;
            hasEmptyKey_ = true;
            return {&emptyKeyValue_, inserted};
        }
        if ((size_ + 1) * 2 > keys_.size())
            Rehash(keys_.size() * 2);
        std::size_t slot = SlotOf(key);
        while (keys_[slot] != EmptyKey) {
            if (keys_[slot] == key)
                return {&values_[slot], false};
            slot = (slot + 1) & (keys_.size() - 1);
        }
        keys_[slot] = key;
        values_[slot] = Value{};
        ++size_;
        return {&values_[slot], true};
    }

    // The value of `key`, or null when absent.
    const Value* Find(std::uint32_t key) const
    {
        if (key == EmptyKey)
            return hasEmptyKey_ ? &emptyKeyValue_ : nullptr;
        for (std::size_t slot = SlotOf(key); keys_[slot] != EmptyKey; slot = (slot + 1) & (keys_.size() - 1))
            if (keys_[slot] == key)
                return &values_[slot];
        return nullptr;
    }

    // How many slots a look-up of `key` reads: what tests measure the hash's spread by.
    std::size_t ProbesToFind(std::uint32_t key) const
    {
        std::size_t probes = 1;
        for (std::size_t slot = SlotOf(key); keys_[slot] != EmptyKey && keys_[slot] != key;
             slot = (slot + 1) & (keys_.size() - 1))
            ++probes;
        return probes;
    }

private:
    // Key 0 marks a free slot, so the value of ID 0 is kept apart.
    static constexpr std::uint32_t EmptyKey = 0;

    static std::size_t CapacityFor(std::size_t expected)
    {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        return capacity;
    }

    std::size_t SlotOf(std::uint32_t key) const { return static_cast<std::size_t>(hash_.Home(key, keys_.size())); }

    void Rehash(std::size_t capacity)
    {
        std::vector<std::uint32_t> keys(capacity, EmptyKey);
        std::vector<Value> values(capacity);
        std::swap(keys, keys_);
        std::swap(values, values_);
        for (std::size_t old = 0; old < keys.size(); ++old) {
            if (keys[old] == EmptyKey)
                continue;
            std::size_t slot = SlotOf(keys[old]);
            while (keys_[slot] != EmptyKey)
                slot = (slot + 1) & (capacity - 1);
            keys_[slot] = keys[old];
            values_[slot] = std::move(values[old]);
        }
    }

    IdHash hash_;
    std::vector<std::uint32_t> keys_;
    std::vector<Value> values_;
    std::size_t size_ = 0;
    bool hasEmptyKey_ = false;
    Value emptyKeyValue_{};
};

// A set of IDs: the map without values.
struct NoValue {};
using IdHashSet = IdHashMap<NoValue>;
