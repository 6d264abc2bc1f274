#include "ElementOffset.h"

std::int32_t LangIndex = 2;
