#pragma once
// This process's memory as the kernel counts it, in MiB, for the benchmarks' figures.

// The resident set now, and its peak since the start or the last ResetPeak.
double ResidentMiB();
double PeakMiB();

// Lowers the peak to the resident set now, so that a later peak is that of what runs
// after; false where the kernel does not allow it.
bool ResetPeak();
