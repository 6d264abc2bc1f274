#pragma once
// The least work any generation has to do: read both input files whole and
// write an output of the same size. The benchmark measures against it.

#include <cstdint>
#include <string>

// Reads both files into fresh buffers with large reads, then writes `outputBytes`
// bytes (taken from what was read) to `scratchFile`. An input that cannot be read
// counts as empty. Throws std::runtime_error on any other failure.
void RunIoFloor(const std::string& elementsFile, const std::string& pathFile, const std::string& scratchFile,
                std::uint64_t outputBytes);
