#pragma once
// Process-wide variables of the item selection; nothing in the program reads them.

#include "ElementOffset.h"

#include <QString>

#include <cstdint>
#include <vector>

extern QString ItemSelText;
extern std::vector<TElemList> ItemSelRows;
extern std::vector<std::int32_t> ItemSelValues;
