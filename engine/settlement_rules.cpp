// SPDX-License-Identifier: MIT
// The outcome rules of the four spot families and the amounts of the three bet modes.

#include "settlement_rules.h"

#include "saturating.h"

#include <array>
#include <cstddef>

namespace dd {
namespace {

// Outcome when the two cards differ in rank: only which of them the spot backs matters.
SpotOutcome decideByBacking(bool playerBacked, bool bankerBacked) {
    if (playerBacked && !bankerBacked) {
        return SpotOutcome::Win;
    }
    if (bankerBacked && !playerBacked) {
        return SpotOutcome::Lose;
    }
    return SpotOutcome::NoAction;
}

// new amount = bet * newPerBet + half * newPerHalf; paid likewise.
struct AmountRule {
    int newPerBet;
    int newPerHalf;
    int paidPerBet;
    int paidPerHalf;
};

// Rows by SpotOutcome (Win, Lose, Split, NoAction), columns by BetMode (Collect, Maintain, Parlee).
static_assert(static_cast<int>(SpotOutcome::Win) == 0 && static_cast<int>(SpotOutcome::Lose) == 1 &&
              static_cast<int>(SpotOutcome::Split) == 2 &&
              static_cast<int>(SpotOutcome::NoAction) == 3);
static_assert(static_cast<int>(BetMode::Collect) == 0 && static_cast<int>(BetMode::Maintain) == 1 &&
              static_cast<int>(BetMode::Parlee) == 2);
constexpr std::array<std::array<AmountRule, 3>, 4> kAmountRules = {{
    {{{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {1, 0, -1, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 1}, {1, 0, -1, 1}, {0, 1, 0, 0}}},
    {{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}},
}};

}  // namespace

SpotOutcome decideSingleRank(Rank spotRank, Rank player, Rank banker) {
    if (player == banker && player == spotRank) {
        return SpotOutcome::Split;
    }
    return decideByBacking(player == spotRank, banker == spotRank);
}

SpotOutcome decideHighCard(Rank player, Rank banker) {
    if (player > banker) {
        return SpotOutcome::Win;
    }
    return player < banker ? SpotOutcome::Lose : SpotOutcome::Split;
}

SpotOutcome decideRankPair(RankPair pair, Rank player, Rank banker) {
    const auto concerns = [pair](Rank rank) { return rank == pair.first || rank == pair.second; };
    if (player == banker && concerns(player)) {
        return SpotOutcome::Split;
    }
    return decideByBacking(concerns(player), concerns(banker));
}

SpotOutcome decideEvenOdd(bool backsEven, Rank player, Rank banker) {
    if (player == banker) {
        return SpotOutcome::Split;
    }
    return decideByBacking(isEvenCard(player) == backsEven, isEvenCard(banker) == backsEven);
}

SpotOutcome copperedOutcome(SpotOutcome plain) {
    switch (plain) {
        case SpotOutcome::Win:
            return SpotOutcome::Lose;
        case SpotOutcome::Lose:
            return SpotOutcome::Win;
        default:
            return plain;
    }
}

SpotSettlement settlementFor(SpotOutcome outcome, BetMode mode, std::int32_t bet) {
    const AmountRule& rule =
        kAmountRules.at(static_cast<std::size_t>(outcome)).at(static_cast<std::size_t>(mode));
    const std::int64_t b = bet;
    const std::int64_t h = b / 2;  // truncates toward zero: the odd check goes to the bank
    return {saturate(b * rule.newPerBet + h * rule.newPerHalf),
            saturate(b * rule.paidPerBet + h * rule.paidPerHalf)};
}

SpotSettlement keptWithin(SpotSettlement settled, std::int32_t runningLimit) {
    if (settled.newAmount <= runningLimit) {
        return settled;
    }
    return {runningLimit,
            saturatingAdd(settled.paid, std::int64_t{settled.newAmount} - runningLimit)};
}

}  // namespace dd
