/*
 * Helpers for the benchmark drivers: elapsed milliseconds as a double, a median over a copied
 * vector, and a strict parse of the repeat count.
 */
#include "Timing.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr int MostRepeats = 1000;

}  // namespace

double MillisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // Example: 4, 1, 3, 2 sorts to 1 2 3 4 and gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool ParseRepeat(const char* text, int& repeat)
{
    const char* end = text + std::strlen(text);
    int value = 0;
    const auto [ptr, error] = std::from_chars(text, end, value);
    // ptr != end rejects trailing text such as "5x"; empty text, leading spaces and a plus sign
    // already fail in from_chars.
    if (error != std::errc() || ptr != end || value < 1 || value > MostRepeats)
        return false;
    repeat = value;
    return true;
}
