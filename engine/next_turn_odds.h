// SPDX-License-Identifier: MIT
// The exact chances of the next turn, from the cards not yet shown: every ordered pair of
// them is equally likely to be the player's card and the banker's card.
#pragma once

#include "house_rules.h"
#include "turn_call.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dd {

// Always in lowest terms with a positive denominator; 0 is 0/1.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

Fraction makeFraction(std::int64_t numerator, std::int64_t denominator);
double toDouble(const Fraction& fraction);
Fraction operator+(const Fraction& a, const Fraction& b);
Fraction operator*(std::int64_t factor, const Fraction& fraction);

struct SpotOdds {
    // Of a plain bet; a coppered bet swaps win and loss.
    Fraction win;
    Fraction lose;
    Fraction split;
    Fraction noAction;
    // The chance that the turn decides the spot: a win, a loss or a split.
    Fraction decided;
    // A plain bet's chance to win once the spot is decided; 0 for a spot the turn cannot decide.
    Fraction winIfDecided;
    // What the bank expects to keep of a decided bet, per 100 checks, a split costing half.
    // A copper changes which card wins, not this.
    Fraction edgePer100;
};

// The expected change of the seat's worth at the next turn from a bet of this many checks on
// the spot, each outcome settled as the table settles it under the mode (an odd check of a
// split goes to the bank).
Fraction expectedResult(const SpotOdds& odds, std::int32_t bet, bool coppered, BetMode mode);

struct CallChance {
    CallOrder order;
    Fraction chance;
    std::int32_t odds = 0;  // what a right call wins per check staked
    Fraction per100;        // expected result per 100 checks staked on the call
};

// The expected result of a call with this stake, paid at these odds.
Fraction expectedResultOfCall(const CallChance& call, std::int32_t stake, std::int32_t odds);

struct NextTurnOdds {
    int cardsLeft = 0;
    bool turnLeft = false;  // at least two cards left, so the deal has a next turn
    std::array<SpotOdds, kSpotCount> spots{};
    // The chance that each rank is the hock, the card left in the box after the last turn.
    std::array<Fraction, kRankCount> hock{};
    // With exactly three cards left of at least two ranks, in possibleCalls order.
    std::vector<CallChance> calls;
};

NextTurnOdds oddsOfNextTurn(const RankCounts& cardsLeft, CatHopPayout catHop);

}  // namespace dd
