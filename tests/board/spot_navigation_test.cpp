// SPDX-License-Identifier: MIT
// The arrow keys' way through the layout: the nearest spot in each direction, every spot reached.

#include "spot_navigation.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace dd::test {
namespace {

TEST(SpotNavigationTest, ArrowsGoToTheNearestSpotThatWay) {
    struct Case {
        SpotIndex from;
        Direction direction;
        SpotIndex to;
    };
    const Case cases[] = {
        {0, Direction::Left, 14},    // Ace to Ace & Deuce, on the same row
        {14, Direction::Right, 0},   // and back
        {0, Direction::Down, 26},    // Ace to Ace & King, straight below
        {26, Direction::Down, 12},   // on to the King
        {14, Direction::Down, 42},   // Ace & Deuce to Ace & Queen, the nearest below
        {42, Direction::Down, 47},   // Ace & Queen to Deuce & King
        {13, Direction::Down, 3},    // High Card to the Four, straight below, past Four & six
        {6, Direction::Up, 19},      // Seven to Six & Seven
        {6, Direction::Down, 20},    // and to Seven & Eight
        {0, Direction::Right, 0},    // nothing right of the Ace: it keeps the focus
        {13, Direction::Up, 13},     // nothing above the top row
        {37, Direction::Down, 37},   // nothing below the bottom row
        {6, Direction::Left, 6},     // nothing left of the Seven
        {52, Direction::Left, 33},   // Even to Deuce & four, close below, before High Card
        {53, Direction::Right, 13},  // Odd to High Card on its row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(neighbourSpot(c.from, c.direction), c.to)
            << "from " << c.from << " direction " << static_cast<int>(c.direction);
    }
}

TEST(SpotNavigationTest, EverySpotIsReachedFromTheAceAndTheAceFromEverySpot) {
    const Direction directions[] = {Direction::Left, Direction::Right, Direction::Up,
                                    Direction::Down};
    // All spots reachable from `start` by arrow keys.
    const auto reachable = [&](SpotIndex start) {
        std::set<SpotIndex> seen{start};
        std::vector<SpotIndex> open{start};
        while (!open.empty()) {
            const SpotIndex spot = open.back();
            open.pop_back();
            for (Direction direction : directions) {
                const SpotIndex next = neighbourSpot(spot, direction);
                if (seen.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
        return seen;
    };
    EXPECT_EQ(reachable(0).size(), std::size_t{kSpotCount});
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        EXPECT_TRUE(reachable(spot).contains(0)) << spot;
    }
}

}  // namespace
}  // namespace dd::test
