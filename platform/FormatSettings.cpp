#include "FormatSettings.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

QChar decimalSeparator = QLatin1Char('.');

[[noreturn]] void NotAnInteger(const QString& Text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
}

[[noreturn]] void NotAFloat(const QString& Text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Text));
}

int DigitValue(QChar unit)
{
    const char16_t c = unit.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 99;
}

// The value of Text as a whole number of `bits` bits: decimal within the signed range,
// hexadecimal (after "$", "x" or "0x") within the unsigned one, read as its bit pattern.
// False when Text is no such number.
bool ParseInteger(const QString& Text, int bits, std::int64_t& value)
{
    qsizetype at = 0;
    while (at < Text.size() && Text[at] == QLatin1Char(' '))
        ++at;
    bool negative = false;
    if (at < Text.size() && (Text[at] == QLatin1Char('-') || Text[at] == QLatin1Char('+')))
        negative = Text[at++] == QLatin1Char('-');
    int base = 10;
    if (at < Text.size() &&
        (Text[at] == QLatin1Char('$') || Text[at] == QLatin1Char('x') || Text[at] == QLatin1Char('X'))) {
        base = 16;
        ++at;
    } else if (at + 1 < Text.size() && Text[at] == QLatin1Char('0') &&
               (Text[at + 1] == QLatin1Char('x') || Text[at + 1] == QLatin1Char('X'))) {
        base = 16;
        at += 2;
    }
    if (at == Text.size())
        return false;
    const std::uint64_t unsignedMax = bits == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
    const std::uint64_t limit = base == 16 ? unsignedMax : (std::uint64_t(1) << (bits - 1)) - (negative ? 0 : 1);
    std::uint64_t magnitude = 0;
    for (; at < Text.size(); ++at) {
        const int digit = DigitValue(Text[at]);
        if (digit >= base)
            return false;
        if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
            return false;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    // Two's complement: a hexadecimal pattern with the top bit set is negative.
    std::uint64_t pattern = negative ? ~magnitude + 1 : magnitude;
    if (bits < 64) {
        pattern &= unsignedMax;
        if (pattern >> (bits - 1))
            pattern |= ~unsignedMax;
    }
    value = static_cast<std::int64_t>(pattern);
    return true;
}

}  // namespace

QChar DecimalSeparator()
{
    return decimalSeparator;
}

void SetDecimalSeparator(QChar Separator)
{
    decimalSeparator = Separator;
}

std::int32_t StrToInt(const QString& Text)
{
    std::int64_t value = 0;
    if (!ParseInteger(Text, 32, value))
        NotAnInteger(Text);
    return static_cast<std::int32_t>(value);
}

bool TryStrToInt(const QString& Text, std::int32_t& Value)
{
    std::int64_t value = 0;
    if (!ParseInteger(Text, 32, value))
        return false;
    Value = static_cast<std::int32_t>(value);
    return true;
}

std::int64_t StrToInt64(const QString& Text)
{
    std::int64_t value = 0;
    if (!ParseInteger(Text, 64, value))
        NotAnInteger(Text);
    return value;
}

namespace {

// Text as a decimal number in the C form (point, ASCII only, no "+"), which from_chars
// reads whatever the locale; raises EConvertError where StrToFloat does.
std::string DecimalInCForm(const QString& Text)
{
    const QString trimmed = Text.trimmed();
    std::string plain;
    bool digits = false, separator = false, exponent = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar unit = trimmed[i];
        if (unit.unicode() >= u'0' && unit.unicode() <= u'9') {
            digits = true;
            plain += static_cast<char>(unit.unicode());
        } else if (unit == DecimalSeparator() && !separator && !exponent) {
            separator = true;
            plain += '.';
        } else if ((unit == QLatin1Char('e') || unit == QLatin1Char('E')) && digits && !exponent) {
            exponent = true;
            plain += 'e';
            if (i + 1 < trimmed.size() && (trimmed[i + 1] == QLatin1Char('+') || trimmed[i + 1] == QLatin1Char('-')))
                plain += static_cast<char>(trimmed[++i].unicode());
            if (i + 1 == trimmed.size())
                NotAFloat(Text);
        } else if (unit == QLatin1Char('-') && i == 0) {
            plain += '-';
        } else if (unit != QLatin1Char('+') || i != 0) {
            NotAFloat(Text);
        }
    }
    if (!digits)
        NotAFloat(Text);
    return plain;
}

double CFormToDouble(const std::string& Plain, const QString& Text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), value);
    // Results beyond the range, subnormal ones included, are refused as before.
    if (error != std::errc() || end != Plain.data() + Plain.size() || !std::isfinite(value) ||
        (value != 0 && std::fabs(value) < std::numeric_limits<double>::min()))
        NotAFloat(Text);
    return value;
}

}  // namespace

double StrToFloat(const QString& Text)
{
    return CFormToDouble(DecimalInCForm(Text), Text);
}

float StrToSingle(const QString& Text)
{
    const std::string plain = DecimalInCForm(Text);
    // The double refuses what StrToFloat refuses and gives the sign; the float itself is
    // read from the text, so that it is rounded once, not once to a double and again.
    const double value = CFormToDouble(plain, Text);
    float single = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), single);
    // Out of the float's range: from 2^128 - 2^103 on an infinity, below half the smallest
    // subnormal a zero, each of the number's sign.
    if (error == std::errc::result_out_of_range) {
        const float magnitude = std::fabs(value) >= 1 ? std::numeric_limits<float>::infinity() : 0.0f;
        return std::signbit(value) ? -magnitude : magnitude;
    }
    return single;
}

QString FormatDecimal(double Value, int MinDecimals, int MaxDecimals)
{
    if (!std::isfinite(Value))
        return QString::fromLatin1(std::isnan(Value) ? "nan" : Value > 0 ? "inf" : "-inf");
    // The exact decimal expansion of the magnitude (every double's ends within 1074
    // places), rounded half away from zero at the last wanted place. to_chars writes
    // it in the C form whatever the locale; the buffer holds the largest double.
    constexpr int ExactPlaces = 1074;
    constexpr int IntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
    std::array<char, IntegerDigits + 1 + ExactPlaces> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(Value),
                                       std::chars_format::fixed, ExactPlaces);
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t point = digits.find('.');
    const int maxDecimals = std::max(MaxDecimals, 0);
    const int minDecimals = std::clamp(MinDecimals, 0, maxDecimals);
    // Places beyond the expansion are zeros: nothing to round there.
    const int keptPlaces = std::min(maxDecimals, ExactPlaces);
    std::string kept(digits.substr(0, keptPlaces > 0 ? point + 1 + static_cast<std::size_t>(keptPlaces) : point));
    if (keptPlaces < ExactPlaces && digits[point + 1 + static_cast<std::size_t>(keptPlaces)] >= '5') {
        std::size_t at = kept.size();
        while (at > 0) {
            --at;
            if (kept[at] == '.')
                continue;
            if (kept[at] != '9') {
                ++kept[at];
                break;
            }
            kept[at] = '0';
            if (at == 0)
                kept.insert(kept.begin(), '1');
        }
    }
    // Trailing zeros go, down to the decimals wanted; zeros beyond the expansion come back.
    const std::size_t keptPoint = kept.find('.');  // a carry may have moved it
    if (keptPoint != std::string::npos) {
        const std::size_t wanted = keptPoint + 1 + static_cast<std::size_t>(minDecimals);
        std::size_t end = kept.size();
        while (end > wanted && kept[end - 1] == '0')
            --end;
        if (end == keptPoint + 1)
            kept.resize(keptPoint);
        else
            kept.resize(std::max(end, wanted), '0');
    }
    QString text = QString::fromLatin1(kept);
    text.replace(QLatin1Char('.'), DecimalSeparator());
    // A value that rounds to zero has no sign.
    const bool zero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0' || c == '.'; });
    if (Value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}
