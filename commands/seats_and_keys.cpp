// SPDX-License-Identifier: MIT
// The seating, the current seat chosen by a click on its stack or a seat key, the tool-tip
// switch and the copper toggle of the Shift key.

#include "seats_and_keys.h"

#include "betting_commands.h"
#include "betting_layout.h"
#include "betting_view.h"
#include "board_requests.h"
#include "game_settings.h"
#include "table.h"

namespace dd {

// Keeps the table's current seat and what the view shows of it in step, and switches the copper
// with the cursor. A seat change sets the seat in the table first, because the redraw, the pull
// items and the ring follow from it. The Shift methods work on the view alone and keep one
// remembered state between them.
SeatsAndKeys::SeatsAndKeys(Table& table, BettingCommands& betting, BoardRequests& board,
                           BettingView& view)
    : table_(table), betting_(betting), board_(board), view_(view) {}

void SeatsAndKeys::ApplySeating(const GameSettings& settings) {
    int seated = 0;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const bool occupied = settings.seatOccupied[seat];
        view_.setStackVisible(seat, occupied);
        // Only the first occupied seat becomes current: with seats 1 and 3 taken, seat 1. With
        // none taken, the current seat stays as it was.
        if (occupied && ++seated == 1) {
            table_.SetCurrentSeat(seat);
        }
    }
    if (seated >= 2) {
        view_.placeRing(table_.state().CurrentSeat);
    }
    view_.setRingVisible(seated >= 2);
}

void SeatsAndKeys::applyConfirmedSeating(const GameSettings& settings) {
    const Seat previous = table_.state().CurrentSeat;
    ApplySeating(settings);
    // With seat 2 current and seat 0 also taken, ApplySeating moves to seat 0, and placing starts
    // afresh. If the seat is unchanged, its betting mode is kept.
    if (table_.state().CurrentSeat != previous) {
        table_.SetPlacingMode(true);
        betting_.ShowBettingMode(true);
    }
    betting_.UpdatePullItems();
}

void SeatsAndKeys::LabelCheckClick(Seat seat) {
    table_.SetCurrentSeat(seat);
    view_.placeRing(seat);
    board_.RedrawAllSpots();
    table_.SetPlacingMode(true);
    betting_.ShowBettingMode(true);
    betting_.UpdatePullItems();
    board_.ClearLog();
    board_.AppendLogLine(playerHasLine(table_, seat));
}

void SeatsAndKeys::ApplyHints() {
    view_.setToolTipsEnabled(table_.settings().hints);
}

Seat SeatsAndKeys::neighbourSeat(int step) const {
    const Seat current = table_.state().CurrentSeat;
    for (int distance = 1; distance < kSeatCount; ++distance) {
        // Adding kSeatCount keeps the sum positive for a step of -1: from seat 0, distance 1 gives
        // the last seat.
        const auto seat = static_cast<Seat>((current + step * distance + kSeatCount) % kSeatCount);
        if (table_.settings().seatOccupied[seat]) {
            return seat;
        }
    }
    return current;
}

void SeatsAndKeys::rememberCopperBeforeShift() {
    cursorBeforeShift_ = view_.cursorNumber();
    copperBeforeShift_ = view_.CopperMode();
}

void SeatsAndKeys::restoreCopperBeforeShift() {
    view_.setCursorNumber(cursorBeforeShift_);
    view_.SetCopperMode(copperBeforeShift_);
}

// The cursor decides, not the copper mode, so both are set together here and both are saved and
// restored together.
void SeatsAndKeys::toggleCopperByCursor() {
    const bool arm = view_.cursorNumber() == BoardCursor::Placing;
    view_.setCursorNumber(arm ? BoardCursor::CopperArmed : BoardCursor::Placing);
    view_.SetCopperMode(arm);
}

}  // namespace dd
