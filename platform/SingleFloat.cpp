#include "SingleFloat.h"

#include <cmath>
#include <limits>

float ToSingle(double Value)
{
    if (std::fabs(Value) > static_cast<double>(std::numeric_limits<float>::max()))
        return Value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(Value);
}
