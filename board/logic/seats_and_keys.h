// SPDX-License-Identifier: MIT
// The seating, the current seat chosen by a click on its stack, the tool-tip switch and the keys.
#pragma once

#include "types.h"

#include <Qt>

namespace dd {

class BettingCommands;
class BettingView;
class BoardRequests;
class Table;
struct GameSettings;
struct KeyCommand;

class SeatsAndKeys {
public:
    SeatsAndKeys(Table& table, BettingCommands& betting, const GameSettings& settings,
                 BoardRequests& board, BettingView& view);

    // Shows the seated seats' stacks and makes the lowest seated seat current. Spots are not
    // redrawn: the caller does that.
    void ApplySeating(const GameSettings& settings);
    // ApplySeating after the options dialog's OK: a new current seat starts placing, as after
    // a click on its stack, and the pull items follow the current seat's bets.
    void applyConfirmedSeating(const GameSettings& settings);
    // A click on a seat's stack image or stack label.
    void LabelCheckClick(Seat seat);
    void ApplyHints();
    // A key-down on the board window or one of its key-handling buttons. True when the key
    // ran a command; other keys are the caller's to pass on.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool isKeypad);
    // A key-down on a control that keeps the other keys to itself: only the seat and deal
    // keys act. True when the key ran a command.
    bool boardWideKeyDown(int key, bool isKeypad);
    // The seated seat after or before the current one, round the table; the current seat
    // itself when it is the only one.
    Seat neighbourSeat(int step) const;

private:
    void toggleCopperByCursor();
    void run(const KeyCommand& command);

    Table& table_;
    BettingCommands& betting_;
    const GameSettings& settings_;
    BoardRequests& board_;
    BettingView& view_;
};

}  // namespace dd
