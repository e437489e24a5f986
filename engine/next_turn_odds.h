// SPDX-License-Identifier: MIT
// The exact chances of the next turn, from the cards not yet shown: every ordered pair of
// them is equally likely to be the player's card and the banker's card.
#pragma once

#include "board_requests.h"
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

struct SpotOdds {
    // Of a plain bet; a coppered bet swaps win and loss.
    Fraction win;
    Fraction lose;
    Fraction split;
    Fraction noAction;
    // The expected change of the worth per 100 checks staked for one turn, a split costing
    // half the stake.
    Fraction plainPer100;
    Fraction copperedPer100;
};

struct CallChance {
    CallOrder order;
    Fraction chance;
    Fraction per100;  // expected result per 100 checks staked on the call
};

struct NextTurnOdds {
    int cardsLeft = 0;
    bool turnLeft = false;  // at least two cards left, so the deal has a next turn
    std::array<SpotOdds, kSpotCount> spots{};
    // With exactly three cards left of at least two ranks, in possibleCalls order.
    std::vector<CallChance> calls;
};

NextTurnOdds oddsOfNextTurn(const RankCounts& cardsLeft);

}  // namespace dd
