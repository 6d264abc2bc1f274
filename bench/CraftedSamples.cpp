#include "CraftedSamples.h"

#include "BinaryFileWriter.h"
#include "GameFormat.h"
#include "IdHash.h"
#include "SampleNames.h"
#include "SampleRandom.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <unordered_set>

namespace {

// The accepted list the crafted elements stand in: its records hold an icon path ID.
constexpr int CraftedList = 11;
// An accepted list of 68-byte records, the least any list has, with a three-digit number.
constexpr int OneIdList = 184;
// Names left empty at the start of the one-ID sample: the result box measures its first
// lines for its width, and these make it open at its narrowest.
constexpr std::size_t EmptyNamesFirst = 300;
// Crafted IDs are taken from the upper half of the 32-bit range, far above the bitmap
// window that begins at the first element's ID of 1.
constexpr std::uint64_t FarIdsFrom = 0x80000000u;

// The number of top bits of a 64-bit hash that are zero for about twice `count` of the
// 2^31 far IDs: all such IDs share a few homes in any table of up to `count` keys.
int SharedTopBits(std::size_t count)
{
    int bits = 0;
    while ((std::uint64_t(1) << (31 - bits - 1)) >= 2 * count)
        ++bits;
    return bits;
}

template <typename Hash>
std::vector<std::uint32_t> FarIdsWithTopBitsZero(Hash&& hash, std::size_t count)
{
    const int bits = SharedTopBits(count);
    std::vector<std::uint32_t> ids;
    for (std::uint64_t id = FarIdsFrom; id <= 0xFFFFFFFFu && ids.size() < count; ++id)
        if ((hash(static_cast<std::uint32_t>(id)) >> (64 - bits)) == 0)
            ids.push_back(static_cast<std::uint32_t>(id));
    if (ids.size() < count)
        throw std::runtime_error("too few colliding IDs for this count");
    return ids;
}

std::vector<std::uint32_t> RandomFarIds(std::size_t count, std::uint64_t seed)
{
    SampleRandom random(seed);
    std::unordered_set<std::uint32_t> used;
    std::vector<std::uint32_t> ids;
    while (ids.size() < count) {
        const auto id = static_cast<std::uint32_t>(FarIdsFrom + random.Below(0x80000000u));
        if (used.insert(id).second)
            ids.push_back(id);
    }
    return ids;
}

// IDs for the path table. Its old hash multiplied by 0x9E3779B1 in 32 bits and scaled the
// product to the table: the IDs whose products are 0, 1, 2 ... all start at slot 0.
std::vector<std::uint32_t> PathIds(std::size_t count, CraftedIds kind, std::uint64_t seed)
{
    switch (kind) {
    case CraftedIds::OldHash: {
        constexpr std::uint32_t Multiplier = 0x9E3779B1u;
        std::uint32_t inverse = Multiplier;
        for (int step = 0; step < 4; ++step)
            inverse *= 2 - Multiplier * inverse;
        std::vector<std::uint32_t> ids(count);
        for (std::size_t index = 0; index < count; ++index)
            ids[index] = static_cast<std::uint32_t>(index + 1) * inverse;
        return ids;
    }
    case CraftedIds::KnownKey:
        return FarIdsWithTopBitsZero(IdHash(KnownHashSeed), count);
    case CraftedIds::Random:
        break;
    }
    return RandomFarIds(count, seed);
}

// IDs for the seen-ID set's outliers. Its old hash took the top bits of the 64-bit product
// with 0x9E3779B97F4A7C15.
std::vector<std::uint32_t> OutlierIds(std::size_t count, CraftedIds kind, std::uint64_t seed)
{
    switch (kind) {
    case CraftedIds::OldHash:
        return FarIdsWithTopBitsZero([](std::uint32_t id) { return id * 0x9E3779B97F4A7C15ull; }, count);
    case CraftedIds::KnownKey:
        return FarIdsWithTopBitsZero(IdHash(KnownHashSeed), count);
    case CraftedIds::Random:
        break;
    }
    return RandomFarIds(count, seed);
}

// path.data with one entry per ID, each a short text of its own.
SampleSummary WritePaths(const std::string& fileName, const std::vector<std::uint32_t>& ids)
{
    BinaryFileWriter file(fileName);
    file.Int32(0x5F3A1C00);
    file.Int32(static_cast<std::int32_t>(ids.size()));
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::string text = "icons\\Crafted" + std::to_string(index) + ".dds";
        file.UInt32(ids[index]);
        file.Int32(static_cast<std::int32_t>(text.size()));
        file.Bytes(text.data(), text.size());
    }
    file.Close();
    return {file.Written(), static_cast<std::int64_t>(ids.size())};
}

// The name of the element at an index, at most NameUnits units.
using NameAt = std::function<std::u16string(std::size_t index)>;

std::u16string CraftedName(std::size_t)
{
    return u"Crafted";
}

// A version 160 elements.data whose only records are those of `recordList`, one per ID,
// each of the least size that list allows.
SampleSummary WriteElements(const std::string& fileName, int recordList, const std::vector<std::uint32_t>& ids,
                            const std::vector<std::uint32_t>& pathIds, const NameAt& nameAt = CraftedName)
{
    BinaryFileWriter file(fileName);
    file.UInt32(ElementsVersion160);
    file.Int32(0);
    const std::int32_t size = MinimumElementSize(recordList);
    std::vector<unsigned char> record(static_cast<std::size_t>(size));
    for (int list = 1; list <= MaxListCount; ++list) {
        const bool crafted = list == recordList;
        file.Int32(size);
        file.Int32(crafted ? static_cast<std::int32_t>(ids.size()) : 0);
        for (std::size_t index = 0; crafted && index < ids.size(); ++index) {
            std::fill(record.begin(), record.end(), 0);
            PutInt32(record.data(), static_cast<std::int32_t>(ids[index]));
            const std::u16string name = nameAt(index).substr(0, static_cast<std::size_t>(NameUnits));
            std::memcpy(record.data() + ListNameOffsets[list - 1], name.data(), name.size() * sizeof(char16_t));
            if (ListPathIdOffsets[list - 1] > 0)
                PutInt32(record.data() + ListPathIdOffsets[list - 1],
                         static_cast<std::int32_t>(pathIds.empty() ? 0 : pathIds[index % pathIds.size()]));
            file.Bytes(record.data(), record.size());
        }
        // The extra data of the six lists that carry it, with empty variable parts.
        if (list == 13 || list == 36 || list == 62 || list == 103)
            file.Bytes("\0\0\0\0\0\0\0\0", 8);
        else if (list == 23)
            file.Bytes("\0\0\0\0\0\0\0\0\0\0\0\0", 12);
        else if (list == 56)
            file.Bytes("\0\0\0\0\0\0\0\0", 8);
    }
    file.Close();
    return {file.Written(), static_cast<std::int64_t>(ids.size())};
}

}  // namespace

void WriteCraftedPathSample(const std::string& folder, int count, CraftedIds kind, std::uint64_t seed,
                            SampleSummary& elements, SampleSummary& paths)
{
    const std::filesystem::path at(folder);
    // Twice as many as the table holds: the second half are looked up and missing.
    std::vector<std::uint32_t> ids = PathIds(2 * static_cast<std::size_t>(count), kind, seed);
    std::vector<std::uint32_t> lookedUp;
    for (std::size_t index = 0; index < static_cast<std::size_t>(count); ++index)
        lookedUp.push_back(ids[index % 2 == 0 ? index : count + index]);
    ids.resize(static_cast<std::size_t>(count));
    paths = WritePaths((at / "path.data").string(), ids);

    std::vector<std::uint32_t> elementIds(static_cast<std::size_t>(count));
    for (std::size_t index = 0; index < elementIds.size(); ++index)
        elementIds[index] = static_cast<std::uint32_t>(index + 1);
    elements = WriteElements((at / "elements.data").string(), CraftedList, elementIds, lookedUp);
}

void WriteCraftedIdSample(const std::string& folder, int count, CraftedIds kind, std::uint64_t seed,
                          SampleSummary& elements, SampleSummary& paths)
{
    const std::filesystem::path at(folder);
    std::vector<std::uint32_t> pathIds(1000);
    for (std::size_t index = 0; index < pathIds.size(); ++index)
        pathIds[index] = static_cast<std::uint32_t>(index + 1);
    paths = WritePaths((at / "path.data").string(), pathIds);

    // The first ID places the bitmap's window at the bottom of the range.
    std::vector<std::uint32_t> ids{1};
    const std::vector<std::uint32_t> far = OutlierIds(static_cast<std::size_t>(count), kind, seed);
    ids.insert(ids.end(), far.begin(), far.end());
    elements = WriteElements((at / "elements.data").string(), CraftedList, ids, pathIds);
}

void WriteOneIdSample(const std::string& folder, int count, SampleSummary& elements, SampleSummary& paths)
{
    const std::filesystem::path at(folder);
    paths = WritePaths((at / "path.data").string(), {1});
    // The ID with the longest decimal form, as the skip report writes it signed.
    const std::vector<std::uint32_t> ids(static_cast<std::size_t>(count), 0x80000000u);
    elements = WriteElements((at / "elements.data").string(), OneIdList, ids, {}, [](std::size_t index) {
        std::u16string name;
        if (index < EmptyNamesFirst)
            return name;
        // Common CJK ideographs, a different run for each element.
        for (std::size_t unit = 0; unit < static_cast<std::size_t>(NameUnits); ++unit)
            name += static_cast<char16_t>(0x4E00 + (index * 37 + unit * 101) % 0x5000);
        return name;
    });
}
