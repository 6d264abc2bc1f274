#pragma once
// The process-wide number format: the decimal separator that formatting and parsing
// of fractional numbers use, whatever the locale says, and the conversions of text
// to numbers with the errors they raise.

#include <QChar>
#include <QString>

#include <cstdint>

QChar DecimalSeparator();
void SetDecimalSeparator(QChar Separator);

// A whole number: blanks before it, a sign, decimal digits or "$"/"0x" and hexadecimal
// digits. Raises EConvertError "'TEXT' is not a valid integer value" otherwise, and
// when the number does not fit.
std::int32_t StrToInt(const QString& Text);
std::int64_t StrToInt64(const QString& Text);

// A decimal number with the process-wide separator and an optional exponent, blanks
// around it allowed. Raises EConvertError "'TEXT' is not a valid floating point value".
double StrToFloat(const QString& Text);

// Value with at least minDecimals and at most maxDecimals digits after the separator
// (rounded; further trailing zeros dropped), "-" before negative values, no thousands
// separator: FormatDecimal(0.5, 1, 6) is "0,5" with the separator ",".
QString FormatDecimal(double Value, int MinDecimals, int MaxDecimals);
