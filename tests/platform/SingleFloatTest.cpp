#include "Errors.h"
#include "FormatSettings.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float Largest = std::numeric_limits<float>::max();
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Smallest = std::numeric_limits<float>::denorm_min();

// Equal, and of the same sign where both are zero.
void ExpectSameSingle(float actual, float expected)
{
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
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
        {"0,1", 0.1f},
        // Just above halfway between 1 and the next float, yet a double holds it as the
        // halfway point itself, whose tie goes to 1: rounding twice gives the wrong float.
        {"1,0000000596046448", 1 + 0x1p-23f},
        {"16777217,000000001", 16777218.0f},
        {"-16777217,000000001", -16777218.0f},
        // Exact ties go to the even float; a hair above, up.
        {"1,000000059604644775390625", 1.0f},
        {"1,000000178813934326171875", 1 + 0x1p-22f},
        {"16777217", 16777216.0f},
        {"16777219", 16777220.0f},
        {"1,00000005960464477539062500000000001", 1 + 0x1p-23f},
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
        // Half the smallest subnormal, 2^-150, is a tie to zero; a hair more rounds up to it.
        {"7,006492321624085354618647916449580656401309709382578858785341419448955413"
         "42930300743319094181060791015625e-46",
         0.0f},
        {"7,006492321624085354618647916449580656401309709382578858785341419448955413"
         "429303007433190941810607910156251e-46",
         Smallest},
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
