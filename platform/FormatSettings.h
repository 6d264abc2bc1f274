#pragma once
// The process-wide number format: the decimal separator that formatting and parsing
// of fractional numbers use, whatever the locale says, and the conversions of text
// to numbers with the errors they raise.

#include <QChar>
#include <QString>

#include <cstdint>

QChar DecimalSeparator();
void SetDecimalSeparator(QChar Separator);

// A whole number: blanks before it, a sign, then decimal digits within the signed range,
// or hexadecimal digits after "$", "x" or "0x" within the bits of the type (read as a bit
// pattern: "$FFFFFFFF" is -1 for StrToInt). Raises EConvertError "'TEXT' is not a valid
// integer value" otherwise.
std::int32_t StrToInt(const QString& Text);
std::int64_t StrToInt64(const QString& Text);
// StrToInt without the error, for texts that are often no number (painting, per row):
// false, with Value left as it was, where StrToInt raises EConvertError.
bool TryStrToInt(const QString& Text, std::int32_t& Value);

// A decimal number with the process-wide separator and an optional exponent, blanks
// around it allowed. Raises EConvertError "'TEXT' is not a valid floating point value".
double StrToFloat(const QString& Text);
// The same number rounded to the nearest 32-bit float, once, from the text: every
// number below 2^128 - 2^103 in magnitude gives at most the largest float, the rest an
// infinity of its sign. The same texts are refused.
float StrToSingle(const QString& Text);

// Value with at least minDecimals and at most maxDecimals digits after the separator
// (rounded; further trailing zeros dropped), "-" before negative values, no thousands
// separator: FormatDecimal(0.5, 1, 6) is "0,5" with the separator ",".
QString FormatDecimal(double Value, int MinDecimals, int MaxDecimals);
