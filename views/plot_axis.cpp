// SPDX-License-Identifier: MIT
// The worth plot's axes: whole steps of 1, 2 or 5 times a power of ten, anchored at zero.

#include "plot_axis.h"

#include <algorithm>
#include <cmath>

namespace dd {

std::vector<double> PlotAxis::ticks() const {
    std::vector<double> ticks;
    // Counted in whole steps from zero, so that no tick drifts by a sum of rounding errors.
    const auto first = static_cast<long long>(std::ceil(min / step));
    const auto last = static_cast<long long>(std::floor(max / step));
    for (long long i = first; i <= last; ++i) {
        ticks.push_back(static_cast<double>(i) * step);
    }
    return ticks;
}

double tickStep(double span) {
    constexpr double kTicksWanted = 5;
    const double rough = std::max(1.0, span / kTicksWanted);
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double multiple : {1, 2, 5}) {
        if (rough <= multiple * power) {
            return multiple * power;
        }
    }
    return 10 * power;
}

PlotAxis axisOver(double min, double max) {
    return {min, max, tickStep(max - min)};
}

}  // namespace dd
