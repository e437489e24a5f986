// SPDX-License-Identifier: MIT
// The bets ledger and the seats' purses: placing, paying, worth and the broke warning.

#include "betting_layout.h"
#include "saturating.h"
#include "table.h"
#include "translatable.h"

namespace dd {

void Table::ClearSeatBets(Seat seat) {
    ledger_.Bets.at(seat).fill(0);
    ledger_.Coppered.at(seat).fill(false);
    board_.RedrawAllSpots();
}

void Table::ClearAllBets() {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        board_.HideAmountLabel(spot);
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            ledger_.Bets[seat][spot] = 0;
            ledger_.Coppered[seat][spot] = false;
        }
    }
    board_.RedrawAllSpots();
    board_.UpdatePullItems();
}

std::int64_t Table::ledgerTotal(Seat seat) const {
    std::int64_t total = 0;
    for (const std::int32_t bet : ledger_.Bets.at(seat)) {
        total += bet;
    }
    return total;
}

std::int32_t Table::SeatWorth(Seat seat) const {
    // A standing call of the turn is checks on the table, as a bet is.
    return saturate(std::int64_t{purses_.at(seat).Checks} + calls_.at(seat).stake +
                    ledgerTotal(seat));
}

void Table::AdjustChecks(Seat seat, std::int32_t delta) {
    SeatPurse& purse = purses_.at(seat);
    purse.Checks = saturatingAdd(purse.Checks, delta);
    if (SeatWorth(seat) < 0) {
        board_.ShowBrokeWarning(fillTemplate(
            TranslateText("Table", "%1 player is broke. Take a break until the next game."),
            {SeatColourName(seat)}));
    }
    // The label shows at most three digits; C++'s remainder keeps the sign of the checks.
    SetChecksLabel(seat, std::to_string(purse.Checks % kLabelModulus));
}

void Table::AddToBet(Seat seat, SpotIndex spot, std::int32_t delta) {
    std::int32_t& bet = ledger_.Bets.at(seat).at(spot);
    bet = saturatingAdd(bet, delta);
    board_.RedrawSpot(spot);
}

std::int32_t Table::SumOfBets(Seat seat) const {
    std::int64_t sum = 0;
    for (const std::int32_t bet : ledger_.Bets.at(seat)) {
        if (bet > 0) {
            sum += bet;
        }
    }
    return saturate(sum);
}

// Every entry goes home, negative ones too: a seat that placed a debt on the layout takes the
// debt back with its bets, so its worth is the same before and after.
void Table::ReturnAllBets(Seat seat) {
    AdjustChecks(seat, saturate(ledgerTotal(seat)));
}

void Table::SetChecksLabel(Seat seat, const std::string& text) {
    checksLabels_.at(seat) = text;
    board_.SetChecksLabel(seat, text);
}

}  // namespace dd
