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
