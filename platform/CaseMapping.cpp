#include "CaseMapping.h"

QString LowerCaseUnits(QString text)
{
    for (QChar& unit : text)
        unit = unit.toLower();  // surrogate halves map to themselves
    return text;
}

QString UpperCaseUnits(QString text)
{
    for (QChar& unit : text)
        unit = unit.toUpper();
    return text;
}
