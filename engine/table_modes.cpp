// SPDX-License-Identifier: MIT
// The current seat, its betting modes and the purses as the board and the settings set them.

#include "table.h"

namespace dd {

void Table::SetPurse(Seat seat, const SeatPurse& purse) {
    purses_.at(seat) = purse;
}

void Table::SetCurrentSeat(Seat seat) {
    state_.CurrentSeat = seat;
}

void Table::SetPlacingMode(bool placing) {
    state_.PlacingMode = placing;
}

bool Table::ToggleCopper(Seat seat, SpotIndex spot) {
    bool& coppered = ledger_.Coppered.at(seat).at(spot);
    coppered = !coppered;
    return coppered;
}

void Table::UncopperBet(Seat seat, SpotIndex spot) {
    ledger_.Coppered.at(seat).at(spot) = false;
}

bool Table::TakeClearLogOnBet() {
    const bool clear = state_.ClearLogOnBet;
    state_.ClearLogOnBet = false;
    return clear;
}

void Table::SetClearLogOnBet(bool clear) {
    state_.ClearLogOnBet = clear;
}

}  // namespace dd
