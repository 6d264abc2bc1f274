// Writes a sample elements.data and path.data for the benchmark:
//   make_sample_data OUTDIR [--elements N] [--seed S] [--tiny-paths MiB]
//                           [--crafted-paths N | --crafted-ids N | --one-id N]
//                           [--ids old-hash|known-key|random]
// The same seed gives the same files, byte for byte. --tiny-paths writes a path.data of
// about MiB mebibytes of tiny unique entries, the case that tests the path table's memory.
// --crafted-paths writes a path.data of N entries and N elements that look them up,
// --crafted-ids N elements whose IDs lie outside the seen-ID bitmap; --ids says how their
// IDs are chosen: to collide under the tables' old fixed hashes (the default), under a
// known key of today's hash, or at random, the baseline to compare them with. --one-id
// writes N elements of one ID with names of 32 CJK characters, the first 300 empty: the
// largest skip report, and result box, for the size of elements.data.

#include "CraftedSamples.h"
#include "SampleData.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr int DefaultElements = 300000;
constexpr int MostElements = 20000000;
constexpr std::uint64_t DefaultSeed = 1;
constexpr std::uint64_t MostTinyPathMegabytes = 16384;

int Usage()
{
    std::fprintf(stderr,
                 "usage: make_sample_data OUTDIR [--elements N] [--seed S] [--tiny-paths MiB]\n"
                 "                        [--crafted-paths N | --crafted-ids N | --one-id N]\n"
                 "                        [--ids old-hash|known-key|random]\n");
    return 2;
}

template <typename Number>
bool ParseNumber(const char* text, Number& value)
{
    const char* end = text + std::strlen(text);
    const auto [ptr, error] = std::from_chars(text, end, value);
    return error == std::errc() && ptr == end;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string outDir;
    int elements = DefaultElements;
    std::uint64_t seed = DefaultSeed;
    std::uint64_t tinyPathMegabytes = 0;
    int craftedPaths = 0;
    int craftedIds = 0;
    int oneId = 0;
    CraftedIds craftedKind = CraftedIds::OldHash;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--elements" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], elements) || elements < 0 || elements > MostElements)
                return Usage();
        } else if (argument == "--seed" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], seed))
                return Usage();
        } else if (argument == "--tiny-paths" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], tinyPathMegabytes) || tinyPathMegabytes < 1 ||
                tinyPathMegabytes > MostTinyPathMegabytes)
                return Usage();
        } else if (argument == "--crafted-paths" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], craftedPaths) || craftedPaths < 1 || craftedPaths > MostElements)
                return Usage();
        } else if (argument == "--crafted-ids" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], craftedIds) || craftedIds < 1 || craftedIds > MostElements)
                return Usage();
        } else if (argument == "--one-id" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], oneId) || oneId < 1 || oneId > MostElements)
                return Usage();
        } else if (argument == "--ids" && i + 1 < argc) {
            const std::string kind = argv[++i];
            if (kind == "old-hash")
                craftedKind = CraftedIds::OldHash;
            else if (kind == "known-key")
                craftedKind = CraftedIds::KnownKey;
            else if (kind == "random")
                craftedKind = CraftedIds::Random;
            else
                return Usage();
        } else if (outDir.empty() && !argument.starts_with("--")) {
            outDir = argument;
        } else {
            return Usage();
        }
    }
    if (outDir.empty() || (craftedPaths > 0) + (craftedIds > 0) + (oneId > 0) > 1)
        return Usage();

    try {
        std::filesystem::create_directories(outDir);
        const std::filesystem::path folder(outDir);
        SampleSummary items;
        SampleSummary paths;
        if (craftedPaths > 0) {
            WriteCraftedPathSample(outDir, craftedPaths, craftedKind, seed, items, paths);
        } else if (craftedIds > 0) {
            WriteCraftedIdSample(outDir, craftedIds, craftedKind, seed, items, paths);
        } else if (oneId > 0) {
            WriteOneIdSample(outDir, oneId, items, paths);
        } else {
            std::vector<std::int32_t> pathIds;
            const std::string pathFile = (folder / "path.data").string();
            paths = tinyPathMegabytes > 0 ? WriteTinySamplePaths(pathFile, tinyPathMegabytes << 20, pathIds)
                                          : WriteSamplePaths(pathFile, std::max(1000, elements / 5), seed, pathIds);
            // Its own stream, so that the elements' names and sizes do not hang on path.data's draws.
            items =
                WriteSampleElements((folder / "elements.data").string(), elements, seed ^ 0x5EED0E1E3E475ull, pathIds);
        }
        std::fprintf(stderr, "elements.data: %llu bytes, %lld elements\npath.data: %llu bytes, %lld entries\n",
                     static_cast<unsigned long long>(items.bytes), static_cast<long long>(items.entries),
                     static_cast<unsigned long long>(paths.bytes), static_cast<long long>(paths.entries));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample_data: %s\n", error.what());
        return 1;
    }
    return 0;
}
