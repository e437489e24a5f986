// SPDX-License-Identifier: MIT
// The betting layout: spot families, rank pairs, parities and names.

#include "betting_layout.h"

#include "string_table.h"

namespace dd {
namespace {

constexpr SpotIndex kHighCardSpot = 13;
constexpr SpotIndex kFirstRankPairSpot = 14;
constexpr SpotIndex kFirstEvenOddSpot = 52;
constexpr int kSpotNameFirst = 44000;
constexpr int kSeatNameFirst = 55550;
constexpr int kNameBuffer = 30;

}  // namespace

const std::array<RankPair, 38> RankPairTable = {{
    // Ranks next to each other.
    {0, 1},
    {1, 2},
    {2, 3},
    {3, 4},
    {4, 5},
    {5, 6},
    {6, 7},
    {7, 8},
    {8, 9},
    {9, 10},
    {10, 11},
    {11, 12},
    // Face values adding up to 14.
    {12, 0},
    {1, 11},
    {2, 10},
    {3, 9},
    {4, 8},
    {5, 7},
    // Ranks two apart.
    {0, 2},
    {1, 3},
    {2, 4},
    {3, 5},
    {4, 6},
    {6, 8},
    {7, 9},
    {8, 10},
    {9, 11},
    {10, 12},
    // Face values adding up to 13.
    {0, 11},
    {1, 10},
    {2, 9},
    {3, 8},
    {4, 7},
    // Face values adding up to 15.
    {1, 12},
    {2, 11},
    {3, 10},
    {4, 9},
    {5, 8},
}};

SpotFamily familyOf(SpotIndex spot) {
    if (spot < kHighCardSpot) {
        return SpotFamily::SingleRank;
    }
    if (spot == kHighCardSpot) {
        return SpotFamily::HighCard;
    }
    if (spot < kFirstEvenOddSpot) {
        return SpotFamily::RankPair;
    }
    return SpotFamily::EvenOdd;
}

RankPair rankPairOf(SpotIndex spot) {
    return RankPairTable.at(static_cast<std::size_t>(spot - kFirstRankPairSpot));
}

bool backsEvenCards(SpotIndex spot) {
    return spot % 2 == 0;
}

// Face value is rank + 1, so an even face value has an odd rank number.
bool isEvenCard(Rank rank) {
    return rank % 2 == 1;
}

std::string SpotName(SpotIndex spot) {
    return LoadString(kSpotNameFirst + spot, kNameBuffer);
}

std::string SeatColourName(Seat seat) {
    return LoadString(kSeatNameFirst + seat, kNameBuffer);
}

}  // namespace dd
