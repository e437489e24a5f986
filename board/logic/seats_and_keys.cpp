// SPDX-License-Identifier: MIT
// The seating, the current seat chosen by a click on its stack, the tool-tip switch and the keys.

#include "seats_and_keys.h"

#include "betting_commands.h"
#include "betting_layout.h"
#include "betting_view.h"
#include "board_requests.h"
#include "game_settings.h"
#include "key_map.h"
#include "table.h"

namespace dd {
namespace {

// Keeps the current seat, its ring, the betting mode and the pull items in step when the seating,
// a click or a key changes the seat. Key-downs are looked up by CommandForKey and carried out by
// Run, where the seat keys go through LabelCheckClick and so act as a click on that stack. Only
// FormKeyDown looks at modifiers and can toggle the copper.
bool IsShiftAlone(Qt::KeyboardModifiers modifiers) {
    // Other bits, such as the keypad modifier, are masked off and do not matter; Shift with Ctrl
    // or Alt fails the test.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return held == Qt::ShiftModifier;
}

}  // namespace

SeatsAndKeys::SeatsAndKeys(Table& table, BettingCommands& betting, const GameSettings& settings,
                           BoardRequests& board, BettingView& view)
    : table_(table), betting_(betting), settings_(settings), board_(board), view_(view) {}

void SeatsAndKeys::ApplySeating(const GameSettings& settings) {
    int seated = 0;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const bool occupied = settings.seatOccupied[seat];
        view_.SetStackVisible(seat, occupied);
        // The count rises for occupied seats only, so the lowest one becomes current: seat 1 when
        // 1 and 3 are taken. With none taken the current seat stays as it was.
        if (occupied && ++seated == 1) {
            table_.SetCurrentSeat(seat);
        }
    }
    if (seated >= 2) {
        view_.PlaceRing(table_.state().CurrentSeat);
    }
    view_.SetRingVisible(seated >= 2);
}

void SeatsAndKeys::ApplyConfirmedSeating(const GameSettings& settings) {
    // Read before ApplySeating, which can change the current seat even when its player stays: with
    // seat 2 current and seats 0 and 2 taken, seat 0 becomes current.
    const Seat previous = table_.state().CurrentSeat;
    ApplySeating(settings);
    if (table_.state().CurrentSeat != previous) {
        table_.SetPlacingMode(true);
        betting_.ShowBettingMode(true);
    }
    betting_.UpdatePullItems();
}

void SeatsAndKeys::LabelCheckClick(Seat seat) {
    table_.SetCurrentSeat(seat);
    view_.PlaceRing(seat);
    board_.RedrawAllSpots();
    table_.SetPlacingMode(true);
    betting_.ShowBettingMode(true);
    betting_.UpdatePullItems();
    board_.ClearLog();
    board_.AppendLogLine(PlayerHasLine(table_, seat));
}

void SeatsAndKeys::ApplyHints() {
    view_.SetToolTipsEnabled(settings_.hints);
}

bool SeatsAndKeys::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool isKeypad) {
    // Comes before the lookup, so the copper has changed by the time a spot key bets. A key
    // without a command toggles it too, though the result is false.
    if (IsShiftAlone(modifiers)) {
        ToggleCopperByCursor();
    }
    const auto command = CommandForKey(key, isKeypad);
    if (!command) {
        return false;
    }
    Run(*command);
    return true;
}

bool SeatsAndKeys::BoardWideKeyDown(int key, bool isKeypad) {
    const auto command = CommandForKey(key, isKeypad);
    if (!command || !IsBoardWide(*command)) {
        return false;
    }
    Run(*command);
    return true;
}

Seat SeatsAndKeys::NeighbourSeat(int step) const {
    const Seat current = table_.state().CurrentSeat;
    for (int distance = 1; distance < kSeatCount; ++distance) {
        // Stepping back from seat 0 would give a negative remainder without the added kSeatCount.
        // The loop ends before it comes round to the current seat.
        const auto seat = static_cast<Seat>((current + step * distance + kSeatCount) % kSeatCount);
        if (settings_.seatOccupied[seat]) {
            return seat;
        }
    }
    return current;
}

void SeatsAndKeys::ToggleCopperByCursor() {
    // The cursor decides, not CopperMode: any cursor but Placing, Pulling included, turns to
    // Placing with the copper off.
    const bool arm = view_.CursorNumber() == BoardCursor::Placing;
    view_.SetCursorNumber(arm ? BoardCursor::CopperArmed : BoardCursor::Placing);
    view_.SetCopperMode(arm);
}

void SeatsAndKeys::Run(const KeyCommand& command) {
    switch (command.kind) {
        case KeyCommandKind::Spot:
            betting_.betareaClick(command.spot);
            break;
        case KeyCommandKind::Copper:
            betting_.ButtonCopperClick();
            break;
        case KeyCommandKind::PullBets:
            betting_.ItemPullBetsClick();
            break;
        case KeyCommandKind::NextSeat:
            // With one player seated this is the current seat again, so the key still clears the
            // log and returns to placing.
            LabelCheckClick(NeighbourSeat(1));
            break;
        case KeyCommandKind::PreviousSeat:
            LabelCheckClick(NeighbourSeat(-1));
            break;
        case KeyCommandKind::Deal:
            table_.PlayTurn();
            break;
    }
}

}  // namespace dd
