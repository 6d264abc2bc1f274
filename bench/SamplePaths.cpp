#include "SampleData.h"

#include "BinaryFileWriter.h"
#include "CodePage.h"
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
        QByteArray text = EncodeCodePage(MakeIconPath(random, index), 936);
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
