#pragma once
// Facts of elements.data's layout that the reader, the test fixtures and the sample
// writer share: the versions, the lists, the smallest record a list can have, and how
// numbers are stored.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The versions this program reads, as the file's first four bytes hold them.
constexpr std::uint32_t ElementsVersion150 = 0x10000096;
constexpr std::uint32_t ElementsVersion158 = 0x1000009E;
constexpr std::uint32_t ElementsVersion160 = 0x100000A0;

// The number of lists in a file of the version; 0 for a version this program does not read.
constexpr int ListCountForVersion(std::uint32_t version)
{
    switch (version) {
    case ElementsVersion150:
        return 173;
    case ElementsVersion158:
    case ElementsVersion160:
        return 230;
    default:
        return 0;
    }
}

constexpr int MaxListCount = 230;

// The largest record size the reader accepts.
constexpr std::int32_t MaxElementSize = 100000;

// Byte offsets into a record of each list (index list - 1); an entry of 0 or less
// means the list's records have no such field.
extern const std::array<std::int32_t, MaxListCount> ListNameOffsets;
extern const std::array<std::int32_t, MaxListCount> ListPathIdOffsets;

// The fewest bytes a record of the list (1-based) needs for the fields read from it:
// the ID at offset 0, the 64-byte name and, where the list has one, the icon path ID.
inline std::int32_t MinimumElementSize(int list)
{
    std::int32_t minimum = std::max(4, ListNameOffsets[list - 1] + 64);
    if (ListPathIdOffsets[list - 1] > 0)
        minimum = std::max(minimum, ListPathIdOffsets[list - 1] + 4);
    return minimum;
}

// The game files are little-endian, and so is every machine this program is built for:
// fields are decoded by copying their bytes.
static_assert(std::endian::native == std::endian::little);

// Little-endian 32-bit value at `bytes`.
inline std::int32_t Int32At(const unsigned char* bytes)
{
    std::int32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

inline std::uint32_t UInt32At(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(Int32At(bytes));
}

// Stores a 32-bit value little-endian at `bytes`.
inline void PutInt32(unsigned char* bytes, std::int32_t value)
{
    std::memcpy(bytes, &value, 4);
}
