#include "IdHashMap.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(IdHashMap, KeepsOneValuePerIdThroughGrowth)
{
    // Starts small and grows many times; ID 0, which marks free slots inside, and the
    // largest ID are ordinary keys.
    IdHashMap<std::uint64_t> map;
    std::map<std::uint32_t, std::uint64_t> expected;
    std::uint32_t key = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::uint32_t id = i == 1 ? 0xFFFFFFFFu : key;
        const auto [value, inserted] = map.Insert(id);
        EXPECT_EQ(inserted, expected.count(id) == 0) << id;
        *value = expected[id] = std::uint64_t(i) + 1;
        key = key * 2654435761u + 7;  // scattered IDs with some repeats
        if (i % 10 == 0)
            key = 0;
    }
    for (const auto& [id, value] : expected) {
        const std::uint64_t* found = map.Find(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(*found, value) << id;
    }
    std::uint32_t absent = 1;
    while (expected.count(absent))
        ++absent;
    EXPECT_EQ(map.Find(absent), nullptr);
}

TEST(IdHashSet, TellsANewIdFromARepeatedOne)
{
    IdHashSet seen(2);
    for (const std::uint32_t id : {0u, 5u, 0xFFFFFFFFu})
        EXPECT_TRUE(seen.Insert(id).second) << id;
    for (const std::uint32_t id : {0u, 5u, 0xFFFFFFFFu})
        EXPECT_FALSE(seen.Insert(id).second) << id;
    EXPECT_EQ(seen.Find(6), nullptr);
}

}  // namespace

namespace {

// `count` keys above `from` whose hash under `hash` has its top `bits` bits all zero: in a
// table of up to 2^bits slots that reduces a hash by its high bits, they share one home.
template <typename Hash>
std::vector<std::uint32_t> KeysWithTopBitsZero(Hash&& hash, int bits, std::size_t count, std::uint32_t from = 1)
{
    std::vector<std::uint32_t> keys;
    for (std::uint32_t key = from; keys.size() < count; ++key)
        if ((hash(key) >> (64 - bits)) == 0)
            keys.push_back(key);
    return keys;
}

TEST(IdHashSet, KeysBuiltToCollideStillFindTheirSlotInAFewProbes)
{
    // 2048 keys end in a table of 4096 slots; built to share a home under a fixed hash, they
    // would make every look-up walk one run of about 2048 slots. The last case are IDs that
    // lie far outside the seen-ID bitmap's window, as its outliers do.
    struct Case {
        const char* hash;
        std::vector<std::uint32_t> keys;
    };
    const auto multiplicative = [](std::uint32_t key) { return key * 0x9E3779B97F4A7C15ull; };
    const Case cases[] = {
        {"fixed multiplicative", KeysWithTopBitsZero(multiplicative, 9, 2048)},
        {"tabulation with key 0", KeysWithTopBitsZero(IdHash(0), 9, 2048)},
        {"tabulation with key 1", KeysWithTopBitsZero(IdHash(1), 9, 2048)},
        {"fixed multiplicative, far IDs", KeysWithTopBitsZero(multiplicative, 9, 2048, 0xC0000000u)},
    };
    for (const Case& c : cases) {
        IdHashSet seen;
        for (const std::uint32_t key : c.keys)
            ASSERT_TRUE(seen.Insert(key).second) << c.hash;
        std::size_t probes = 0;
        for (const std::uint32_t key : c.keys) {
            ASSERT_NE(seen.Find(key), nullptr) << c.hash;
            probes += seen.ProbesToFind(key);
        }
        // About 1.5 on average at this load for any keys; a shared run gives about 1000.
        EXPECT_LE(probes, 4 * c.keys.size()) << c.hash;
    }
}

}  // namespace
