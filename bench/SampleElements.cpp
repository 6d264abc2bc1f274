/*
 * Writes a synthetic elements.data from one seeded SampleRandom. PlanLists fixes each list's
 * record size and count, and IdSource hands out rising IDs. WriteSampleElements emits the version
 * header, then for each list its size, its count, its records and any list-specific extra block,
 * then a trailing block. Each record is random bytes overwritten with an ID in its first four
 * bytes, a name at the list's name offset and, where the list has one, an icon path ID. All steps
 * draw from the same generator in a fixed order, so a seed always yields the same file.
 */
#include "SampleData.h"

#include "BinaryFileWriter.h"
#include "ElementsOrvo.h"
#include "ItemNames.h"
#include "SampleNames.h"
#include "SampleRandom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Real records run from a few hundred bytes to a few kilobytes; the sample's are
// scaled to this average, which puts the default sample near 135 MB.
constexpr double AverageRecordBytes = 450;

// Record size in bytes and element count of one list.
struct ListPlan {
    std::int32_t size = 0;
    std::int32_t count = 0;
};

void FillRandom(unsigned char* bytes, std::size_t count, SampleRandom& random)
{
    for (std::size_t done = 0; done < count; done += 8) {
        const std::uint64_t word = random.Next();
        std::memcpy(bytes + done, &word, std::min<std::size_t>(8, count - done));
    }
}

// Record sizes and counts for the 230 lists: a few lists hold most elements, some
// are empty, sizes spread over a log scale like the game's.
std::vector<ListPlan> PlanLists(int elements, SampleRandom& random)
{
    std::vector<ListPlan> plans(MaxListCount);
    std::vector<double> weights(MaxListCount);
    double weightSum = 0;
    for (int list = 1; list <= MaxListCount; ++list) {
        // Log-uniform between 20 and 8000: a Unit of 0.5 gives 20 * 20 = 400 bytes above the
        // list's minimum.
        const double spread = std::exp(std::log(20.0) + random.Unit() * std::log(8000.0 / 20.0));
        plans[list - 1].size = MinimumElementSize(list) + static_cast<std::int32_t>(spread);
        // About 8 % of lists get weight 0 and stay empty; the rest weigh between 1 and about 148.
        weights[list - 1] = random.Percent(8) ? 0.0 : std::exp(5.0 * random.Unit());
        weightSum += weights[list - 1];
    }
    // With every weight at 0, list 1 takes all elements, so the counts still add up.
    if (weightSum == 0) {
        weights[0] = 1;
        weightSum = 1;
    }

    std::int64_t assigned = 0;
    double totalBytes = 0;
    for (int index = 0; index < MaxListCount; ++index) {
        plans[index].count = static_cast<std::int32_t>(std::floor(elements * weights[index] / weightSum));
        assigned += plans[index].count;
    }
    // Flooring leaves a remainder smaller than the number of weighted lists; the heaviest list
    // takes it, so the counts sum to exactly `elements`.
    const auto heaviest = std::max_element(weights.begin(), weights.end()) - weights.begin();
    plans[heaviest].count += static_cast<std::int32_t>(elements - assigned);
    for (const ListPlan& plan : plans)
        totalBytes += double(plan.size) * plan.count;

    if (totalBytes > 0) {
        // Scales the sizes toward AverageRecordBytes per element: 1000 elements over 900000
        // planned bytes gives a scale of 0.5, so a 400-byte record becomes 200. Clamping to the
        // list's minimum and to MaxElementSize can move the average off the target.
        const double scale = AverageRecordBytes * elements / totalBytes;
        for (int list = 1; list <= MaxListCount; ++list) {
            ListPlan& plan = plans[list - 1];
            const auto scaled =
                static_cast<std::int32_t>(std::min<double>(MaxElementSize, std::ceil(plan.size * scale)));
            plan.size = std::max(MinimumElementSize(list), scaled);
        }
    }
    return plans;
}

// IDs rise through the file, as in the game; a few repeat an earlier one, in accepted
// and rejected lists alike.
class IdSource {
public:
    IdSource(int elements, SampleRandom& random) : random_(random)
    {
        issued_.reserve(static_cast<std::size_t>(elements));
    }

    std::uint32_t Next()
    {
        // About 4 in 1000 calls repeat a random earlier ID; otherwise the ID grows by 1 to 4, so
        // the first fresh one is 1001 to 1004.
        if (!issued_.empty() && random_.Below(1000) < 4)
            return issued_[random_.Below(static_cast<std::uint32_t>(issued_.size()))];
        next_ += 1 + random_.Below(4);
        issued_.push_back(next_);
        return next_;
    }

private:
    SampleRandom& random_;
    std::uint32_t next_ = 1000;
    std::vector<std::uint32_t> issued_;
};

// The largest unsigned ID opens two accepted lists, one near the middle and the
// last one, so that the output holds it once and the skip report once.
std::pair<int, int> ListsWithLargestId(const std::vector<ListPlan>& plans)
{
    int middle = 0;
    int last = 0;
    for (int list = 1; list <= MaxListCount; ++list) {
        if (plans[list - 1].count <= 0 || !IsListAllowed(list))
            continue;
        // middle is the first nonempty allowed list above the halfway number. If it is also the
        // last list, the largest ID appears once; with no such list both stay 0, which matches no
        // list.
        if (middle == 0 && list > MaxListCount / 2)
            middle = list;
        last = list;
    }
    return {middle, last};
}

std::int32_t IconPathId(const std::vector<std::int32_t>& pathIds, SampleRandom& random)
{
    // 95 % an existing path ID, 3 % a negative ID (98 % when pathIds is empty), and 2 % zero.
    const std::uint32_t kind = random.Below(100);
    if (kind < 95 && !pathIds.empty())
        return pathIds[random.Below(static_cast<std::uint32_t>(pathIds.size()))];
    if (kind < 98)
        return -random.Between(1, 1000000);  // not in path.data
    return 0;
}

void WriteExtraData(BinaryFileWriter& file, int list, SampleRandom& random, std::vector<unsigned char>& scratch)
{
    const auto block = [&](std::size_t count) {
        scratch.resize(std::max(scratch.size(), count));
        FillRandom(scratch.data(), count, random);
        file.Bytes(scratch.data(), count);
    };
    // Lists 13, 36, 62 and 103 carry 8 extra bytes. Lists 23 and 56 carry 4 bytes, a length from
    // 4096 to 65536 and that many bytes, and list 23 a further 4.
    switch (list) {
    case 13:
    case 36:
    case 62:
    case 103:
        block(8);
        break;
    case 23:
    case 56: {
        const std::int32_t length = random.Between(4096, 65536);
        block(4);
        file.Int32(length);
        block(static_cast<std::size_t>(length));
        if (list == 23)
            block(4);
        break;
    }
    default:
        break;
    }
}

}  // namespace

SampleSummary WriteSampleElements(const std::string& fileName, int elements, std::uint64_t seed,
                                  const std::vector<std::int32_t>& pathIds)
{
    SampleRandom random(seed);
    const std::vector<ListPlan> plans = PlanLists(elements, random);
    IdSource ids(elements, random);
    const auto [middleList, lastList] = ListsWithLargestId(plans);
    BinaryFileWriter file(fileName);
    std::vector<unsigned char> record(static_cast<std::size_t>(MaxElementSize));
    std::vector<unsigned char> scratch;

    file.UInt32(ElementsVersion160);
    file.Int32(0);
    std::int64_t written = 0;
    for (int list = 1; list <= MaxListCount; ++list) {
        const ListPlan& plan = plans[list - 1];
        const std::int32_t nameOffset = ListNameOffsets[list - 1];
        const std::int32_t pathIdOffset = ListPathIdOffsets[list - 1];
        file.Int32(plan.size);
        file.Int32(plan.count);
        for (std::int32_t index = 0; index < plan.count; ++index) {
            unsigned char* bytes = record.data();
            FillRandom(bytes, static_cast<std::size_t>(plan.size), random);
            const bool largestId = index == 0 && (list == middleList || list == lastList);
            // The largest-ID records skip ids.Next(), so they do not advance the ID sequence.
            PutInt32(bytes, static_cast<std::int32_t>(largestId ? 0xFFFFFFFFu : ids.Next()));
            FillNameField(bytes + nameOffset, MakeItemName(random), random);
            if (pathIdOffset > 0)
                PutInt32(bytes + pathIdOffset, IconPathId(pathIds, random));
            file.Bytes(bytes, static_cast<std::size_t>(plan.size));
        }
        written += plan.count;
        WriteExtraData(file, list, random, scratch);
    }
    // The game keeps more data after the last list; the reader ignores it.
    scratch.resize(4096);
    FillRandom(scratch.data(), scratch.size(), random);
    file.Bytes(scratch.data(), scratch.size());
    file.Close();
    // Returns the bytes written, trailing block included, and the element count.
    return {file.Written(), written};
}
