#include "Errors.h"
#include "FormatSettings.h"
#include "QtPrinters.h"
#include "SingleFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float Largest = std::numeric_limits<float>::max();
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Smallest = std::numeric_limits<float>::denorm_min();
// 2^128 - 2^103: halfway between the largest float and 2^128.
constexpr double Overflow = 0x1.ffffffp127;

// Equal, and of the same sign where both are zero.
void ExpectSameSingle(float actual, float expected)
{
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

TEST(ToSingle, RoundsToTheNearestFloatAndOverflowsOnlyFromHalfAStepAboveTheLargest)
{
    const struct {
        double value;
        float single;
    } cases[] = {
        {2.5, 2.5f},
        {-0.25, -0.25f},
        {0.1, 0.1f},
        // Halfway between 1 and the next float: to the even one, 1; a hair above: up.
        {1 + 0x1p-24, 1.0f},
        {1 + 0x1p-24 + 0x1p-52, 1 + 0x1p-23f},
        {static_cast<double>(Largest), Largest},
        {-static_cast<double>(Largest), -Largest},
        {3.4028235e38, Largest},
        {-3.4028235e38, -Largest},
        {std::nextafter(Overflow, 0.0), Largest},
        {-std::nextafter(Overflow, 0.0), -Largest},
        {Overflow, Infinity},
        {-Overflow, -Infinity},
        {0x1p128, Infinity},
        {1e39, Infinity},
        {-1e300, -Infinity},
        {std::numeric_limits<double>::max(), Infinity},
        {std::numeric_limits<double>::infinity(), Infinity},
        {static_cast<double>(Smallest), Smallest},
        // Half the smallest subnormal rounds to the even zero; a hair more, up to it.
        {static_cast<double>(Smallest) / 2, 0.0f},
        {std::nextafter(static_cast<double>(Smallest) / 2, 1.0), Smallest},
        {-static_cast<double>(Smallest) / 4, -0.0f},
        {0.0, 0.0f},
        {-0.0, -0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        ExpectSameSingle(ToSingle(c.value), c.single);
    }
    EXPECT_TRUE(std::isnan(ToSingle(std::numeric_limits<double>::quiet_NaN())));
}

class StrToSingleTest : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
};

TEST_F(StrToSingleTest, RoundsTheTextOnceSoThatEverythingBelowTheEndOfTheRangeStaysFinite)
{
    const struct {
        const char* text;
        float single;
    } cases[] = {
        {"1,5", 1.5f},
        {"+1,5", 1.5f},
        {"-0,000000", -0.0f},
        {"340282350000000000000000000000000000000", Largest},
        {"-340282350000000000000000000000000000000", -Largest},
        {"340282346638528859811704183484516925440", Largest},
        // One below 2^128 - 2^103: as a double it is 2^128 - 2^103 itself.
        {"340282356779733661637539395458142568447", Largest},
        {"-340282356779733661637539395458142568447,99", -Largest},
        {"3,4028235677973366e38", Largest},
        {"340282356779733661637539395458142568448", Infinity},
        {"-340282356779733661637539395458142568448", -Infinity},
        {"340282356779733661637539395458142568448,5", Infinity},
        {"1e39", Infinity},
        {"-1e308", -Infinity},
        {"1e-45", Smallest},
        {"7e-46", 0.0f},
        {"-1e-50", -0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectSameSingle(StrToSingle(QString::fromLatin1(c.text)), c.single);
    }
}

TEST_F(StrToSingleTest, RefusesWhatStrToFloatRefuses)
{
    // Beyond the range of a double, or no number with the separator.
    for (const char* text : {"1e309", "-1e400", "1e-400", "1.5", "", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToFloat(QString::fromLatin1(text)), EConvertError);
        try {
            StrToSingle(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("'%1' is not a valid floating point value").arg(QLatin1String(text)));
        }
    }
}

}  // namespace
