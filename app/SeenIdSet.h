#pragma once
// The IDs written so far in one generation. IDs mostly rise through elements.data, so
// a bitmap over a window that starts at the first ID holds nearly all of them, touched
// in order; the few IDs outside the window go to a small hash set.

#include "HugePages.h"
#include "IdHashMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class SeenIdSet {
public:
    // The window covers 64 IDs per expected ID, at most 8 bytes of bitmap each.
    explicit SeenIdSet(std::size_t expected) : bits_(std::max<std::size_t>(expected, 1024) * 64) {}

    // Adds `id`; false when it was there already.
    bool Insert(std::uint32_t id)
    {
        if (words_.empty()) {
            // A little room below the first ID, for the IDs that come out of order.
            base_ = id - std::min<std::uint64_t>(id, bits_ / 16);
            words_.reserve(bits_ / 64);
            AdviseHugePages(words_.data(), bits_ / 8);
            words_.assign(bits_ / 64, 0);
        }
        const std::uint64_t offset = std::uint64_t(id) - base_;
        if (id < base_ || offset >= bits_)
            return outliers_.Insert(id).second;
        std::uint64_t& word = words_[offset / 64];
        const std::uint64_t bit = std::uint64_t(1) << (offset % 64);
        const bool inserted = (word & bit) == 0;
        word |= bit;
        return inserted;
    }

private:
    std::uint64_t bits_;
    std::uint64_t base_ = 0;
    std::vector<std::uint64_t> words_;
    IdHashSet outliers_;
};
