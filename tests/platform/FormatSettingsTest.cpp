/*
 * Tests the number conversions under the C library locale from the environment, as in the program,
 * with the process-wide decimal separator set to a comma for each test. StrToInt64, StrToInt and
 * TryStrToInt read decimal and hexadecimal integers with the '$', '0x' or 'x' prefix shown, and
 * must agree on what they accept. StrToFloat accepts only the set separator. FormatDecimal writes
 * a value with a bounded count of decimals, rounding exact ties away from zero, and gives the
 * exact expansion when the count allows. Refused text raises EConvertError with the messages
 * shown.
 */
#include "Errors.h"
#include "FormatSettings.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

// Under the user's locale, as in the program (its application object takes it): the
// separator and the digits must not follow the C library's, e.g. under ru_RU.UTF-8.
class FormatSettings : public testing::Test {
protected:
    void SetUp() override
    {
        // An empty locale name takes the locale from the environment, so any use of the C
        // library's separator or digits would change results under a locale such as ru_RU.UTF-8.
        std::setlocale(LC_ALL, "");
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override
    {
        // The separator is process-wide, so it is put back here; otherwise later tests would run
        // with a comma.
        SetDecimalSeparator(QLatin1Char('.'));
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(FormatSettings, WholeNumbers)
{
    const std::pair<const char*, std::int64_t> valid[] = {
        {"0", 0},
        {"-17", -17},
        {"+5", 5},
        {"  42", 42},
        {"$ff", 255},
        {"0x1F", 31},
        {"-$10", -16},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"4294967295", 4294967295LL},
    };
    for (const auto& [text, value] : valid)
        EXPECT_EQ(StrToInt64(QString::fromLatin1(text)), value) << text;

    // Refused: a bare prefix, a trailing space, a comma, a doubled sign, and INT64_MAX + 1 in
    // decimal.
    for (const char* text : {"", "$", "12 ", "1,5", "abc", "9223372036854775808", "--1", "0x"}) {
        try {
            StrToInt64(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
        }
    }
    // Hexadecimal may fill all 32 bits and wrap into the sign: $FFFFFFFF gives -1 and $80000000
    // gives INT32_MIN, while decimal 2147483648 is refused.
    const std::pair<const char*, std::int32_t> valid32[] = {
        {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}, {"$FFFFFFFF", -1}, {"x7f", 127},
        {"$80000000", INT32_MIN},
    };
    for (const auto& [text, value] : valid32)
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), value) << text;
    // $100000000 needs 33 bits and is refused.
    for (const char* text : {"2147483648", "-2147483649", "$100000000", "12a"})
        EXPECT_THROW(StrToInt(QString::fromLatin1(text)), EConvertError) << text;
    // Sixteen hex digits wrap the same way in 64 bits.
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF")), -1);
}

TEST_F(FormatSettings, TryStrToIntAcceptsExactlyWhatStrToIntAccepts)
{
    const char* texts[] = {
        "0",          "-17",         "+5",
        "  42",       "42 ",         "$ff",
        "0x1F",       "X7f",         "-$10",
        "$",          "0x",          "",
        " ",          "-",           "+",
        "12a",        "1.5",         "1,5",
        "$g",         "----",        "2147483647",
        "2147483648", "-2147483648", "-2147483649",
        "$FFFFFFFF",  "$100000000",  "00000000000000000000012",
    };
    for (const char* text : texts) {
        const QString number = QString::fromLatin1(text);
        // Both values start at 12345, so a refused text must leave the output of TryStrToInt
        // untouched, just as StrToInt's throw leaves converted unchanged.
        std::int32_t tried = 12345;
        const bool accepted = TryStrToInt(number, tried);
        bool raised = false;
        std::int32_t converted = 12345;
        try {
            converted = StrToInt(number);
        } catch (const EConvertError&) {
            raised = true;
        }
        EXPECT_EQ(accepted, !raised) << text;
        EXPECT_EQ(tried, converted) << text << (raised ? ": the value stays as it was" : "");
    }
}

TEST_F(FormatSettings, FractionalNumbersUseTheProcessWideSeparator)
{
    // Spaces on both sides are allowed here, unlike StrToInt64's trailing space; the integer part
    // may be left out, and an exponent may follow.
    const std::pair<const char*, double> valid[] = {
        {"1,5", 1.5}, {"-0,25", -0.25}, {" 3 ", 3.0}, {"2,5E3", 2500.0}, {",5", 0.5}, {"1e-2", 0.01},
    };
    for (const auto& [text, value] : valid)
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromLatin1(text)), value) << text;

    // "1.5" is refused because the separator is now ','; a space inside the digits is refused too.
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
    // -0.0000001 rounds to zero and prints without a sign. 9.9999996 rounds up at the sixth
    // decimal and carries into the integer part, then trailing zeros drop down to minDecimals:
    // "10,0".
    const Case cases[] = {
        {2.0, 1, 6, "2,0"},
        {0.5, 1, 6, "0,5"},
        {1.0 / 3, 1, 6, "0,333333"},
        {-1.25, 1, 6, "-1,25"},
        {2.0 / 3, 1, 6, "0,666667"},
        {0.0, 6, 6, "0,000000"},
        {-0.0000001, 1, 6, "0,0"},
        {1234567.5, 1, 6, "1234567,5"},
        // Exact ties round away from zero.
        {0.0078125, 1, 6, "0,007813"},
        {-0.0234375, 1, 6, "-0,023438"},
        {0.1015625, 1, 6, "0,101563"},
        {9.9999996, 1, 6, "10,0"},
        {2.5, 0, 0, "3"},
        {-0.5, 0, 0, "-1"},
        {-2.5, 0, 0, "-3"},
        {1.5, 1, 1, "1,5"},
        {0.25, 1, 6, "0,25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.minDecimals, c.maxDecimals), QString::fromLatin1(c.text)) << c.value;
}

TEST_F(FormatSettings, AnyDecimalsCountGivesTheExactExpansion)
{
    // The double nearest 0.1 has exactly these digits; with 5000 allowed the expansion ends where
    // the value does, with no zeros padded after it.
    EXPECT_EQ(FormatDecimal(0.1, 1, 5000), QStringLiteral("0,1000000000000000055511151231257827021181583404541015625"));
    EXPECT_EQ(FormatDecimal(-1, 2000, 2000), QStringLiteral("-1,") + QString(2000, QLatin1Char('0')));
    const QString smallest = FormatDecimal(std::numeric_limits<double>::denorm_min(), 1, 1074);
    // 2^-1074 needs all 1074 decimals, after the two characters "0,".
    EXPECT_EQ(smallest.size(), 2 + 1074);
    EXPECT_TRUE(smallest.endsWith(QStringLiteral("265533447265625"))) << smallest.right(20).toStdString();
    // At 1073 decimals the final 5 is dropped as a tie and rounds up: ...265625 becomes ...26563.
    EXPECT_TRUE(FormatDecimal(std::numeric_limits<double>::denorm_min(), 1, 1073).endsWith(QStringLiteral("26563")));
    // At 323 decimals every digit kept is zero, so minDecimals leaves "0,0".
    EXPECT_EQ(FormatDecimal(std::numeric_limits<double>::denorm_min(), 1, 323), QStringLiteral("0,0"));
    // The largest double is a whole number of 309 digits, all written out with no separator.
    EXPECT_EQ(FormatDecimal(std::numeric_limits<double>::max(), 0, 0),
              QStringLiteral("17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
                             "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
                             "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
                             "168738177180919299881250404026184124858368"));
}

}  // namespace
