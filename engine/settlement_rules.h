// SPDX-License-Identifier: MIT
// How a turn decides one spot and what each outcome leaves on the spot and pays.
#pragma once

#include "betting_layout.h"
#include "types.h"

#include <cstdint>

namespace dd {

SpotOutcome decideSingleRank(Rank spotRank, Rank player, Rank banker);
SpotOutcome decideHighCard(Rank player, Rank banker);
SpotOutcome decideRankPair(RankPair pair, Rank player, Rank banker);
SpotOutcome decideEvenOdd(bool backsEven, Rank player, Rank banker);

// A coppered bet backs the spot to lose: Win and Lose change places.
SpotOutcome copperedOutcome(SpotOutcome plain);

struct SpotSettlement {
    std::int32_t newAmount;  // left on the spot
    std::int32_t paid;       // into the seat's checks, negative when charged
};

// Exact for any bet; results beyond the 32-bit range are clamped to it.
SpotSettlement settlementFor(SpotOutcome outcome, BetMode mode, std::int32_t bet);

// A decided bet left standing above the running limit: the bank pays the excess into the
// checks and lets the limit ride. The worth is the same either way.
SpotSettlement keptWithin(SpotSettlement settled, std::int32_t runningLimit);

}  // namespace dd
