// SPDX-License-Identifier: MIT
// The seating, the current seat chosen by a click on its stack or a seat key, the tool-tip
// switch and the copper toggle of the Shift key.
#pragma once

#include "betting_view.h"
#include "types.h"

namespace dd {

class BettingCommands;
class BettingView;
class BoardRequests;
class Table;
struct GameSettings;

class SeatsAndKeys {
public:
    SeatsAndKeys(Table& table, BettingCommands& betting, BoardRequests& board, BettingView& view);

    // Shows the seated seats' stacks and makes the lowest seated seat current. Spots are not
    // redrawn: the caller does that.
    void ApplySeating(const GameSettings& settings);
    // ApplySeating after the options dialog's OK: a new current seat starts placing, as after
    // a click on its stack, and the pull items follow the current seat's bets.
    void applyConfirmedSeating(const GameSettings& settings);
    // A click on a seat's stack image or stack label.
    void LabelCheckClick(Seat seat);
    void ApplyHints();
    // The Shift key: arms copper mode under the placing cursor, disarms it under any other.
    void toggleCopperByCursor();
    // Shift+Tab leaves the copper as it was: the state when the Shift key came down is kept,
    // and put back once the focus has moved.
    void rememberCopperBeforeShift();
    void restoreCopperBeforeShift();
    // The seated seat after or before the current one, round the table; the current seat
    // itself when it is the only one.
    Seat neighbourSeat(int step) const;

private:
    Table& table_;
    BettingCommands& betting_;
    BoardRequests& board_;
    BettingView& view_;
    BoardCursor cursorBeforeShift_ = BoardCursor::Placing;
    bool copperBeforeShift_ = false;
};

}  // namespace dd
