// SPDX-License-Identifier: MIT
// The board's commands: what a key, button, menu item, click or screen reader's press asks for.
// Every one goes through the window's dispatcher, whichever way it was given.
#pragma once

#include "game_settings.h"
#include "table.h"
#include "types.h"

#include <optional>

namespace dd {

enum class CommandKind {
    BetOnSpot,          // place, pull or copper on the spot, by the betting mode
    PullBets,           // switch between placing and pulling
    PullAll,            // return all the current seat's bets
    Copper,             // arm or disarm copper mode
    CopperByCursor,     // the Shift key: arm or disarm copper by the cursor alone
    CopperBeforeShift,  // Shift+Tab: the copper and cursor as before the Shift key came down
    ShiftUp,            // the Shift key came up: readers hear what its key-downs did
    Deal,               // the next turn, or a new deal when the deal is over
    NextSeat,
    PreviousSeat,
    TakeSeat,  // a click on the seat's stack
    CallTurn,
    SeatLeaves,      // a player leaving in the options dialog takes the seat's bets home
    OptionsApplied,  // the options dialog was confirmed
    SavedRestored,   // the settings file's table, at start-up
    NewGame,
    FirstDeal,  // the window's first deal, on an empty layout
    // Questions: they change nothing, the window's announcer answers them.
    Status,  // the current seat, its checks in hand and on the layout, the modes, the cards left
    CaseKeeper,  // how many cards of each rank are still to come
};

constexpr bool isQuestion(CommandKind kind) {
    return kind == CommandKind::Status || kind == CommandKind::CaseKeeper;
}

struct BoardCommand {
    // A command of the kind alone; the helpers below add what the kind needs.
    constexpr BoardCommand(CommandKind commandKind) : kind(commandKind) {}

    CommandKind kind;
    SpotIndex spot = 0;                   // for BetOnSpot
    Seat seat = 0;                        // for TakeSeat and SeatLeaves
    std::optional<GameSettings> options;  // for OptionsApplied
    std::optional<SavedTable> saved;      // for SavedRestored

    friend bool operator==(const BoardCommand&, const BoardCommand&) = default;
};

constexpr BoardCommand betOnSpot(SpotIndex spot) {
    BoardCommand command(CommandKind::BetOnSpot);
    command.spot = spot;
    return command;
}
constexpr BoardCommand takeSeat(Seat seat) {
    BoardCommand command(CommandKind::TakeSeat);
    command.seat = seat;
    return command;
}
constexpr BoardCommand seatLeaves(Seat seat) {
    BoardCommand command(CommandKind::SeatLeaves);
    command.seat = seat;
    return command;
}
inline BoardCommand optionsApplied(const GameSettings& options) {
    BoardCommand command(CommandKind::OptionsApplied);
    command.options = options;
    return command;
}
inline BoardCommand savedRestored(const SavedTable& saved) {
    BoardCommand command(CommandKind::SavedRestored);
    command.saved = saved;
    return command;
}

}  // namespace dd
