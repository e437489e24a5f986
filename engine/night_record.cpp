// SPDX-License-Identifier: MIT
// Adds one played turn to every seated seat's evening.

#include "night_record.h"

#include "table.h"

#include <algorithm>

namespace dd {

void NightRecord::recordTurn(const Table& table) {
    ++turnsPlayed_;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (!table.settings().seatOccupied[seat]) {
            continue;
        }
        const SeatTurnTally& tally = table.TurnTally(seat);
        const std::int64_t change = tally.won - tally.lost - tally.lostToSplits;
        SeatNight& night = seats_[seat];
        night.bestTurn = night.turnsSettled == 0 ? change : std::max(night.bestTurn, change);
        night.worstTurn = night.turnsSettled == 0 ? change : std::min(night.worstTurn, change);
        ++night.turnsSettled;
        night.won += tally.won;
        night.lost += tally.lost;
        night.lostToSplits += tally.lostToSplits;
        night.worth.push_back({turnsPlayed_, table.SeatWorth(seat)});
    }
}

void NightRecord::follow(const Table& table) {
    if (table.turnsPlayed() > turnsPlayed_) {
        recordTurn(table);
    }
}

}  // namespace dd
