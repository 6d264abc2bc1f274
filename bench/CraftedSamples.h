#pragma once
// Samples whose IDs are built to collide in the generation's two hash tables: the inputs
// that made a fixed hash quadratic, and the same against a known key of today's hash.

#include "SampleData.h"

#include <cstdint>
#include <string>
#include <vector>

enum class CraftedIds {
    OldHash,   // collide under the fixed multiplicative hashes the tables used before
    KnownKey,  // collide under the tabulation hash with the key IdHash(KnownHashSeed)
    Random,    // random IDs of the same count: the baseline
};
constexpr std::uint64_t KnownHashSeed = 1;

// path.data of `count` entries with crafted IDs, and an elements.data of `count` elements
// in one accepted list that look them up, every second one an ID that the table lacks
// and that collides as well.
void WriteCraftedPathSample(const std::string& folder, int count, CraftedIds kind, std::uint64_t seed,
                            SampleSummary& elements, SampleSummary& paths);

// elements.data of one ordinary element and `count` elements whose IDs lie far outside the
// seen-ID bitmap and are crafted for the set that holds such IDs; a small path.data.
void WriteCraftedIdSample(const std::string& folder, int count, CraftedIds kind, std::uint64_t seed,
                          SampleSummary& elements, SampleSummary& paths);

// elements.data of `count` elements of one ID in an accepted list of 68-byte records, each
// but the first 300 named with 32 CJK characters: every element after the first adds an
// entry of the most units such a record can give to the skip report. A tiny path.data.
void WriteOneIdSample(const std::string& folder, int count, SampleSummary& elements, SampleSummary& paths);
