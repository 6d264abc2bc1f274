#include "Errors.h"
#include "FormatSettings.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FormatSettings : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
};

TEST_F(FormatSettings, WholeNumbers)
{
    const std::pair<const char*, std::int64_t> valid[] = {
        {"0", 0}, {"-17", -17}, {"+5", 5}, {"  42", 42}, {"$ff", 255}, {"0x1F", 31}, {"-$10", -16},
        {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN}, {"4294967295", 4294967295LL},
    };
    for (const auto& [text, value] : valid)
        EXPECT_EQ(StrToInt64(QString::fromLatin1(text)), value) << text;

    for (const char* text : {"", "$", "12 ", "1,5", "abc", "9223372036854775808", "--1", "0x"}) {
        try {
            StrToInt64(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
        }
    }
    const std::pair<const char*, std::int32_t> valid32[] = {
        {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}, {"$FFFFFFFF", -1}, {"x7f", 127}, {"$80000000", INT32_MIN},
    };
    for (const auto& [text, value] : valid32)
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), value) << text;
    for (const char* text : {"2147483648", "-2147483649", "$100000000", "12a"})
        EXPECT_THROW(StrToInt(QString::fromLatin1(text)), EConvertError) << text;
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF")), -1);
}

TEST_F(FormatSettings, FractionalNumbersUseTheProcessWideSeparator)
{
    const std::pair<const char*, double> valid[] = {
        {"1,5", 1.5}, {"-0,25", -0.25}, {" 3 ", 3.0}, {"2,5E3", 2500.0}, {",5", 0.5}, {"1e-2", 0.01},
    };
    for (const auto& [text, value] : valid)
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromLatin1(text)), value) << text;

    for (const char* text : {"1.5", "", "abc", "1,5,", "1e", "-", "1 000"}) {
        try {
            StrToFloat(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("'%1' is not a valid floating point value").arg(QLatin1String(text)));
        }
    }
}

TEST_F(FormatSettings, FormatsWithTheSeparatorAndBoundedDecimals)
{
    struct Case {
        double value;
        int minDecimals, maxDecimals;
        const char* text;
    };
    const Case cases[] = {
        {2.0, 1, 6, "2,0"},     {0.5, 1, 6, "0,5"},         {1.0 / 3, 1, 6, "0,333333"}, {-1.25, 1, 6, "-1,25"},
        {2.0 / 3, 1, 6, "0,666667"}, {0.0, 6, 6, "0,000000"}, {-0.0000001, 1, 6, "0,0"},   {1234567.5, 1, 6, "1234567,5"},
        // Exact ties round away from zero.
        {0.0078125, 1, 6, "0,007813"}, {-0.0234375, 1, 6, "-0,023438"}, {0.1015625, 1, 6, "0,101563"},
        {9.9999996, 1, 6, "10,0"},     {2.5, 0, 0, "3"},                 {-0.5, 0, 0, "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.minDecimals, c.maxDecimals), QString::fromLatin1(c.text)) << c.value;
}

}  // namespace
