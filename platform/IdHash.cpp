#include "IdHash.h"

#include <QRandomGenerator>

// 64 bits from the system expanded: drawing all 8 KiB from it would cost a run more than its
// tables' look-ups where the system's source is slow, as in virtual machines.
IdHash::IdHash() : IdHash(QRandomGenerator::system()->generate64())
{
}

IdHash::IdHash(std::uint64_t seed)
{
    // splitmix64: every seed gives well-spread words.
    for (auto& table : words_)
        for (std::uint64_t& word : table) {
            std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
}
