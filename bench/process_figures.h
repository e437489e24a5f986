// SPDX-License-Identifier: MIT
// The clock and memory readings a start-up program reports to the runner that spawned it.
#pragma once

#include <cstdint>

namespace dd::bench {

// The system-wide monotonic clock, comparable between a parent and the child it spawns.
std::int64_t monotonicNanoseconds();

// The process's peak resident set so far, in KiB (getrusage ru_maxrss).
std::int64_t peakResidentKib();

// One line each, "first-paint-ns N" and "peak-rss-kib N", on standard output.
void printStartupReport(std::int64_t firstPaintNanoseconds, std::int64_t peakResidentKib);

}  // namespace dd::bench
