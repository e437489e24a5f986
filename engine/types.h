// SPDX-License-Identifier: MIT
// Basic vocabulary of the table: cards, ranks, seats, spots and bet modes.
#pragma once

#include <array>
#include <cstdint>

namespace dd {

using Card = std::uint8_t;  // 0..51; rank = card % 13, suit = card / 13
using Rank = int;           // 0 Ace .. 12 King
using Seat = std::uint8_t;  // 0..6
using SpotIndex = int;      // 0..53

inline constexpr int kCardCount = 52;
inline constexpr int kRankCount = 13;
inline constexpr int kSeatCount = 7;
inline constexpr int kSpotCount = 54;

// Cards of each rank shown in the current deal, soda included.
using RankCounts = std::array<std::uint8_t, kRankCount>;

enum class BetMode : std::uint8_t { Collect = 0, Maintain = 1, Parlee = 2 };

enum class SpotFamily { SingleRank, HighCard, RankPair, EvenOdd };

enum class SpotOutcome { Win, Lose, Split, NoAction };

constexpr Rank rankOf(Card card) {
    return card % kRankCount;
}

}  // namespace dd
