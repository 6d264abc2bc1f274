#include "SingleFloat.h"

#include <cmath>
#include <limits>

float ToSingle(double Value)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // 2^128 - 2^103: halfway between the largest float and 2^128, where rounding to
    // nearest (ties to even: to 2^128) starts to give an infinity.
    constexpr double Overflow = 0x1.ffffffp127;
    const double magnitude = std::fabs(Value);
    if (magnitude >= Overflow)
        return Value > 0 ? Infinity : -Infinity;
    if (magnitude > static_cast<double>(Largest))
        return Value > 0 ? Largest : -Largest;
    return static_cast<float>(Value);
}
