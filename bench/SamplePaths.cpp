#include "SampleData.h"

#include "BinaryFileWriter.h"
#include "CodePage.h"
#include "GameText.h"
#include "SampleNames.h"
#include "SampleRandom.h"

#include <unordered_set>

SampleSummary WriteSamplePaths(const std::string& fileName, int count, std::uint64_t seed,
                               std::vector<std::int32_t>& pathIds)
{
    SampleRandom random(seed);
    BinaryFileWriter file(fileName);
    file.Int32(0x5F3A1C00);  // time stamp, never read
    file.Int32(count);

    std::unordered_set<std::int32_t> used;
    pathIds.clear();
    for (int index = 0; index < count; ++index) {
        std::int32_t id;
        if (!pathIds.empty() && random.Percent(1)) {
            // The same ID again: the later entry's path replaces the earlier one.
            id = pathIds[random.Below(static_cast<std::uint32_t>(pathIds.size()))];
        } else {
            do
                id = random.Between(1, 0x7FFFFFFF - 1);
            while (!used.insert(id).second);
            pathIds.push_back(id);
        }
        QByteArray text = EncodeCodePage(MakeIconPath(random, index), GameCodePage);
        const std::uint32_t shape = random.Below(1000);
        if (shape < 500)
            text += '\0';  // stored with its terminating zero
        else if (shape < 505)
            text += QByteArray("\0old\\name.dds", 13);  // bytes after the zero are not part of the path
        else if (shape < 506)
            text.clear();
        file.Int32(id);
        file.Int32(static_cast<std::int32_t>(text.size()));
        file.Bytes(text.constData(), static_cast<std::size_t>(text.size()));
    }
    file.Close();
    return {file.Written(), count};
}

SampleSummary WriteTinySamplePaths(const std::string& fileName, std::uint64_t bytes, std::vector<std::int32_t>& pathIds)
{
    // Texts are the entry's number in base 36, a few bytes each.
    const auto text = [](std::uint32_t number, char* out) {
        std::size_t length = 0;
        do
            out[length++] = "0123456789abcdefghijklmnopqrstuvwxyz"[number % 36];
        while ((number /= 36) != 0);
        return length;
    };
    std::uint64_t total = 8;
    std::uint32_t count = 0;
    for (char digits[8]; count < 0x7FFFFFFE && total + 8 + text(count, digits) <= bytes; ++count)
        total += 8 + text(count, digits);

    BinaryFileWriter file(fileName);
    file.Int32(0x5F3A1C00);
    file.Int32(static_cast<std::int32_t>(count));
    pathIds.clear();
    pathIds.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        // Multiplying by an odd number permutes the 31-bit numbers: unique, scattered, never 0.
        const auto id = static_cast<std::int32_t>(((index + 1) * 0x9E3779B1u) & 0x7FFFFFFFu);
        char digits[8];
        const std::size_t length = text(index, digits);
        file.Int32(id);
        file.Int32(static_cast<std::int32_t>(length));
        file.Bytes(digits, length);
        pathIds.push_back(id);
    }
    file.Close();
    return {file.Written(), count};
}
