#pragma once
// The sample elements.data and path.data that the benchmark reads.

#include <cstdint>
#include <string>
#include <vector>

struct SampleSummary {
    std::uint64_t bytes = 0;
    std::int64_t entries = 0;  // elements, or path entries
};

// Writes path.data with `count` entries and returns their IDs (each once) in
// `pathIds`, for the elements to refer to.
SampleSummary WriteSamplePaths(const std::string& fileName, int count, std::uint64_t seed,
                               std::vector<std::int32_t>& pathIds);

// Writes path.data of about `bytes` bytes in tiny entries, each with an ID and a short
// text of its own: the table with the most entries for its size.
SampleSummary WriteTinySamplePaths(const std::string& fileName, std::uint64_t bytes,
                                   std::vector<std::int32_t>& pathIds);

// Writes a version 160 elements.data with all 230 lists and about `elements`
// elements; icon path IDs come mostly from `pathIds`, a few are missing from it.
SampleSummary WriteSampleElements(const std::string& fileName, int elements, std::uint64_t seed,
                                  const std::vector<std::int32_t>& pathIds);
