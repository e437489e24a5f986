// SPDX-License-Identifier: MIT
// Which spot the arrow keys move to, in the layout's own geometry.

#include "spot_navigation.h"

#include "board_layout.h"

#include <cstdlib>
#include <limits>

namespace dd {
namespace {

constexpr int kAcrossWeight = 2;

// Twice the centre, so that halves stay whole numbers.
geometry::Point doubledCentre(SpotIndex spot) {
    const geometry::Box box = geometry::coinBox(spot);
    return {2 * box.left + box.width, 2 * box.top + box.height};
}

// The distance along and across the direction; along is positive ahead of the start.
struct Offset {
    int along;
    int across;
};

Offset offsetTowards(Direction direction, const geometry::Point& from, const geometry::Point& to) {
    const int dx = to.left - from.left;
    const int dy = to.top - from.top;
    switch (direction) {
        case Direction::Left:
            return {-dx, dy};
        case Direction::Right:
            return {dx, dy};
        case Direction::Up:
            return {-dy, dx};
        case Direction::Down:
            return {dy, dx};
    }
    return {0, 0};
}

}  // namespace

SpotIndex neighbourSpot(SpotIndex from, Direction direction) {
    const geometry::Point start = doubledCentre(from);
    SpotIndex best = from;
    int bestScore = std::numeric_limits<int>::max();
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const Offset offset = offsetTowards(direction, start, doubledCentre(spot));
        if (offset.along <= 0) {
            continue;
        }
        const int score = offset.along + kAcrossWeight * std::abs(offset.across);
        if (score < bestScore) {
            best = spot;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace dd
