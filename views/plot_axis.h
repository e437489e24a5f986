// SPDX-License-Identifier: MIT
// One axis of the worth plot: the range it shows and the whole steps its ticks fall on.
#pragma once

#include <vector>

namespace dd {

struct PlotAxis {
    double min = 0;
    double max = 1;
    double step = 1;

    // The ticks inside the range, anchored at zero, from the lowest up.
    std::vector<double> ticks() const;
    // Where a value lies along the axis: 0 at its minimum, 1 at its maximum.
    double fraction(double value) const { return (value - min) / (max - min); }

    bool operator==(const PlotAxis&) const = default;
};

// A step of 1, 2 or 5 times a power of ten, never below 1, that gives about five ticks over
// the span. An even split of the span instead writes rounded labels for ticks that fall between
// whole numbers ("0, 1, 3, 5, 7").
double tickStep(double span);

// The axis over a range, its ticks placed by tickStep.
PlotAxis axisOver(double min, double max);

}  // namespace dd
