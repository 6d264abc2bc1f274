/*
 * Maps case one UTF-16 unit at a time through QChar, so each result has its input's length.
 */
#include "CaseMapping.h"

char16_t LowerCaseUnit(char16_t unit)
{
    return QChar(unit).toLower().unicode();  // surrogate halves map to themselves
}

QString LowerCaseUnits(QString text)
{
    for (QChar& unit : text)
        unit = LowerCaseUnit(unit.unicode());
    return text;
}

QString UpperCaseUnits(QString text)
{
    // Upper case calls QChar directly, with no one-unit helper of its own.
    for (QChar& unit : text)
        unit = unit.toUpper();
    return text;
}
