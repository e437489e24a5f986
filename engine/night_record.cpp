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
        keepWorth(night, {turnsPlayed_, table.SeatWorth(seat)});
    }
}

// Called after turnsSettled counts the new point's turn. The points kept are those of the
// seat's turns 0, stride, 2 x stride... (counting from 0) and, when it is off the stride, the
// latest, which the next point replaces.
void NightRecord::keepWorth(SeatNight& night, WorthPoint point) {
    std::vector<WorthPoint>& kept = night.worth;
    const std::int64_t index = night.turnsSettled - 1;
    if (!kept.empty() && (index - 1) % night.worthStride != 0) {
        kept.pop_back();
    }
    kept.push_back(point);
    if (kept.size() <= kMostWorthPoints) {
        return;
    }
    // Every other point on the stride, then the latest if that dropped it.
    std::size_t write = 0;
    for (std::size_t read = 0; read < kept.size(); read += 2) {
        kept[write++] = kept[read];
    }
    if (kept[write - 1].turn != point.turn) {
        kept[write++] = point;
    }
    kept.resize(write);
    night.worthStride *= 2;
}

void NightRecord::follow(const Table& table) {
    if (table.turnsPlayed() > turnsPlayed_) {
        recordTurn(table);
    }
}

}  // namespace dd
