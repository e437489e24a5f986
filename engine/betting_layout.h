// SPDX-License-Identifier: MIT
// The 54 betting spots: their families, the ranks they concern and their names.
#pragma once

#include "types.h"

#include <array>
#include <cstdint>
#include <string>

namespace dd {

struct RankPair {
    std::int32_t first;
    std::int32_t second;
};

// Entry s - 14 belongs to spot s (14..51), ranks in stored order.
extern const std::array<RankPair, 38> RankPairTable;

SpotFamily familyOf(SpotIndex spot);
RankPair rankPairOf(SpotIndex spot);    // spot 14..51
bool backsEvenCards(SpotIndex spot);    // spot 52 or 53
bool isEvenCard(Rank rank);             // by face value: the Ace counts 1
std::string SpotName(SpotIndex spot);   // string 44000 + spot, 30-byte buffer
std::string SeatColourName(Seat seat);  // string 55550 + seat, 30-byte buffer

}  // namespace dd
