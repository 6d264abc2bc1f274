#include "SingleFloat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ToSingle, NumbersBeyondTheFloatRangeBecomeAnInfinityOfTheirSign)
{
    constexpr float Max = std::numeric_limits<float>::max();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        float single;
    } cases[] = {
        {2.5, 2.5f},
        {-0.25, -0.25f},
        {static_cast<double>(Max), Max},
        {-static_cast<double>(Max), -Max},
        {1e39, Infinity},
        {-1e39, -Infinity},
        {1e300, Infinity},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToSingle(c.value), c.single) << c.value;
}

}  // namespace
