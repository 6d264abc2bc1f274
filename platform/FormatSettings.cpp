#include "FormatSettings.h"

#include "Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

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

// The value of Text within [minimum, maximum]; false when Text is not such a number.
bool ParseInteger(const QString& Text, std::int64_t minimum, std::int64_t maximum, std::int64_t& value)
{
    qsizetype at = 0;
    while (at < Text.size() && Text[at] == QLatin1Char(' '))
        ++at;
    bool negative = false;
    if (at < Text.size() && (Text[at] == QLatin1Char('-') || Text[at] == QLatin1Char('+')))
        negative = Text[at++] == QLatin1Char('-');
    int base = 10;
    if (at < Text.size() && Text[at] == QLatin1Char('$')) {
        base = 16;
        ++at;
    } else if (at + 1 < Text.size() && Text[at] == QLatin1Char('0') &&
               (Text[at + 1] == QLatin1Char('x') || Text[at + 1] == QLatin1Char('X'))) {
        base = 16;
        at += 2;
    }
    if (at == Text.size())
        return false;
    // Accumulated as a negative number, which holds the most negative value too.
    std::int64_t accumulated = 0;
    const std::int64_t limit = negative ? minimum : -maximum;
    for (; at < Text.size(); ++at) {
        const int digit = DigitValue(Text[at]);
        if (digit >= base)
            return false;
        if (accumulated < (limit + digit) / base)
            return false;
        accumulated = accumulated * base - digit;
    }
    value = negative ? accumulated : -accumulated;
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
    if (!ParseInteger(Text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), value))
        NotAnInteger(Text);
    return static_cast<std::int32_t>(value);
}

std::int64_t StrToInt64(const QString& Text)
{
    std::int64_t value = 0;
    if (!ParseInteger(Text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), value))
        NotAnInteger(Text);
    return value;
}

double StrToFloat(const QString& Text)
{
    // Rewritten into the C form (point, ASCII only) and read with strtod in the "C" way.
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
        } else if ((unit == QLatin1Char('+') || unit == QLatin1Char('-')) && i == 0) {
            plain += static_cast<char>(unit.unicode());
        } else {
            NotAFloat(Text);
        }
    }
    if (!digits)
        NotAFloat(Text);
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(plain, &used);
    } catch (const std::exception&) {
        NotAFloat(Text);
    }
    if (used != plain.size() || !std::isfinite(value))
        NotAFloat(Text);
    return value;
}

QString FormatDecimal(double Value, int MinDecimals, int MaxDecimals)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", MaxDecimals, Value);
    QString text = QString::fromLatin1(buffer);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        qsizetype end = text.size();
        while (end > point + 1 + MinDecimals && text[end - 1] == QLatin1Char('0'))
            --end;
        if (end == point + 1)
            end = point;  // no decimals wanted and none left
        text.truncate(end);
        if (end > point)
            text[point] = DecimalSeparator();
    }
    const bool zero = std::all_of(text.begin() + 1, text.end(),
                                  [](QChar unit) { return unit == QLatin1Char('0') || unit == DecimalSeparator(); });
    if (text.startsWith(QLatin1Char('-')) && zero)
        text.remove(0, 1);  // a value that rounds to zero has no sign
    return text;
}
