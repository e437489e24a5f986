// SPDX-License-Identifier: MIT
// The clock and memory readings a start-up program reports to the runner that spawned it.
#include "process_figures.h"

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace dd::bench {

std::int64_t monotonicNanoseconds() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceBoot).count();
}

std::int64_t peakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void printStartupReport(std::int64_t firstPaintNanoseconds, std::int64_t peakResidentKib) {
    std::printf("first-paint-ns %lld\npeak-rss-kib %lld\n",
                static_cast<long long>(firstPaintNanoseconds),
                static_cast<long long>(peakResidentKib));
    std::fflush(stdout);
}

}  // namespace dd::bench
