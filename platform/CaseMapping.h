#pragma once
// Lower and upper case one UTF-16 code unit at a time, as the Windows buffer
// functions do: simple mappings only, so the length never changes.

#include <QString>

QString LowerCaseUnits(QString text);
char16_t LowerCaseUnit(char16_t unit);
QString UpperCaseUnits(QString text);
