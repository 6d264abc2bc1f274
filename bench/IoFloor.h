#pragma once
// The least work any generation has to do: read both inputs completely through one
// reused buffer, as the generation's readers do, and replace an existing file in the
// output folder with as many bytes as the generation wrote, as the generation replaces
// items_ext.txt, through the same ReplacedFile: a new file beside it, synced, renamed over
// it. The benchmark measures against it.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The buffer both sides read through.
constexpr std::size_t IoFloorBlock = 1u << 20;

// Reads both files through `buffer` (IoFloorBlock bytes, reused from run to run), then
// replaces `outputFile`, which already exists, with `outputBytes` bytes. An input that
// cannot be read counts as empty. Throws std::runtime_error or EError on any other failure.
void RunIoFloor(const std::string& elementsFile, const std::string& pathFile, const QString& outputFile,
                std::uint64_t outputBytes, std::vector<char>& buffer);
