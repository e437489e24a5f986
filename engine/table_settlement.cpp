// SPDX-License-Identifier: MIT
// Turn settlement: each seat's bets decided spot by spot, paid and logged.

#include "betting_layout.h"
#include "settlement_rules.h"
#include "table.h"
#include "translatable.h"

#include <array>
#include <cstddef>

namespace dd {
namespace {

using SpotSettler = std::int32_t (Table::*)(Seat, SpotIndex, Rank, Rank);

// Indexed by SpotFamily.
static_assert(static_cast<int>(SpotFamily::SingleRank) == 0 &&
              static_cast<int>(SpotFamily::HighCard) == 1 &&
              static_cast<int>(SpotFamily::RankPair) == 2 &&
              static_cast<int>(SpotFamily::EvenOdd) == 3);
// The order follows the enum values asserted above, so SettleSeat can index by a cast of the
// family. A new family needs its entry at the index of its value.
constexpr std::array<SpotSettler, 4> kSettlers = {
    &Table::SettleSingleRank,
    &Table::SettleHighCard,
    &Table::SettleRankPair,
    &Table::SettleEvenOdd,
};

}  // namespace

// Walks the spots in index order. The settler chosen by family rewrites the bet in the ledger and
// returns the checks to pay, which go into the purse here.
void Table::SettleSeat(Seat seat, Rank player, Rank banker) {
    const std::string seatName = SeatColourName(seat);
    board_.AppendLogLine(
        fillTemplate(TranslateText("Table", "%1 player starts %2"), {seatName, ChecksLabel(seat)}));
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        // Zero is no bet, and a negative entry is a debt placed on the layout; neither is settled,
        // and both stay in the ledger.
        if (ledger_.Bets.at(seat)[spot] > 0) {
            const SpotSettler settle = kSettlers[static_cast<std::size_t>(familyOf(spot))];
            // The settler has already changed the bet when AdjustChecks runs, so the worth it
            // tests for the broke warning counts both the new bet and the payment.
            AdjustChecks(seat, (this->*settle)(seat, spot, player, banker));
        }
    }
    board_.AppendLogLine(
        fillTemplate(TranslateText("Table", "%1 player ends %2"), {seatName, ChecksLabel(seat)}));
}

std::int32_t Table::SettleSingleRank(Seat seat, SpotIndex spot, Rank player, Rank banker) {
    return applyOutcome(seat, spot, decideSingleRank(spot, player, banker));
}

std::int32_t Table::SettleHighCard(Seat seat, SpotIndex spot, Rank player, Rank banker) {
    return applyOutcome(seat, spot, decideHighCard(player, banker));
}

std::int32_t Table::SettleRankPair(Seat seat, SpotIndex spot, Rank player, Rank banker) {
    return applyOutcome(seat, spot, decideRankPair(rankPairOf(spot), player, banker));
}

std::int32_t Table::SettleEvenOdd(Seat seat, SpotIndex spot, Rank player, Rank banker) {
    return applyOutcome(seat, spot, decideEvenOdd(backsEvenCards(spot), player, banker));
}

// Shared end of the four settlers: they decide the plain outcome, and copper, payment, limit,
// tally and log are handled here.
std::int32_t Table::applyOutcome(Seat seat, SpotIndex spot, SpotOutcome plainOutcome) {
    const bool coppered = ledger_.Coppered.at(seat).at(spot);
    const SpotOutcome outcome = coppered ? copperedOutcome(plainOutcome) : plainOutcome;
    // The bet stays as it is, with no tally and no log line.
    if (outcome == SpotOutcome::NoAction) {
        return 0;
    }
    std::int32_t& bet = ledger_.Bets[seat][spot];
    SpotSettlement result = settlementFor(outcome, settings_.betMode, bet);
    // The limit comes before the tally and the ledger, so both see the amount really kept.
    if (settings_.houseRules.limits) {
        result = keptWithin(result, runningLimit(settings_.houseRules));
    }
    // Must run while bet still holds the old amount. A bet of 10 that stays 10 and pays 10 gives
    // 10 - 10 + 10 = 10; one that drops to 0 and pays nothing gives -10.
    tallySpot(seat, outcome, std::int64_t{result.newAmount} - bet + result.paid);
    bet = result.newAmount;
    const std::string line =
        coppered ? TranslateText("Table", "%1 cops %2") : TranslateText("Table", "%1 collects %2");
    board_.AppendLogLine(fillTemplate(line, {SpotName(spot), std::to_string(result.paid)}));
    return result.paid;
}

// Losses are kept as positive sums: a change of -5 on a split adds 5 to lostToSplits. A change of
// 0 adds nothing wherever it lands.
void Table::tallySpot(Seat seat, SpotOutcome outcome, std::int64_t worthChange) {
    SeatTurnTally& tally = tallies_[seat];
    if (worthChange > 0) {
        tally.won += worthChange;
    } else if (outcome == SpotOutcome::Split) {
        tally.lostToSplits -= worthChange;
    } else {
        tally.lost -= worthChange;
    }
}

}  // namespace dd
