#pragma once
// The benchmarks' timing: milliseconds on the steady clock, medians, and the --repeat
// option that says how many timed runs make a median.

#include <chrono>
#include <vector>

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);

// The middle value, or the mean of the middle two for an even count.
double Median(std::vector<double> values);

// The text of --repeat as a count from 1 to 1000; false, `repeat` unchanged, otherwise.
bool ParseRepeat(const char* text, int& repeat);
