// SPDX-License-Identifier: MIT
// The current seat, its betting modes, and the purses and settings as the board and the
// settings file set them.

#include "table.h"

#include <string>

namespace dd {

void Table::SetPurse(Seat seat, const SeatPurse& purse) {
    purses_.at(seat) = purse;
}

void Table::RestoreSaved(const SavedTable& saved) {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        SetPurse(seat, saved.purses[seat]);
        SetChecksLabel(seat, std::to_string(saved.purses[seat].Checks));
    }
    ApplySettings(saved.settings);
}

void Table::ApplySettings(const GameSettings& settings) {
    settings_ = settings;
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
