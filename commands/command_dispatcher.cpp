// SPDX-License-Identifier: MIT
// The one way every command goes, and the signal after it.

#include "command_dispatcher.h"

#include "betting_commands.h"
#include "board_requests.h"
#include "key_map.h"
#include "seats_and_keys.h"
#include "table.h"
#include "turn_call_command.h"

#include <vector>

namespace dd {

// Runs each board command on the part that does its work, then signals what happened. Key events
// are first turned into commands by the key map and then take the same path as a command handed
// straight to dispatch: run, tableChanged where it applies, commandRun. The table's state stays in
// the parts, which are held by reference and must outlive this object. The one piece of state kept
// here, shiftHeld_, ties a Shift key-down to the focus move and key-up that follow it.
CommandDispatcher::CommandDispatcher(const Parts& parts, QObject* parent)
    : QObject(parent), parts_(parts) {}

// Directly connected views have heard tableChanged before commandRun's listeners are called.
// tableChanged also goes out when a command ended up changing nothing, such as a turn call the
// player cancelled.
void CommandDispatcher::dispatch(const BoardCommand& command) {
    run(command);
    // The Shift key changes the board's cursor alone, which no view of the table shows, and a
    // question changes nothing.
    if (command.kind != CommandKind::CopperByCursor &&
        command.kind != CommandKind::CopperBeforeShift && command.kind != CommandKind::ShiftUp &&
        !isQuestion(command.kind)) {
        emit tableChanged();
    }
    emit commandRun(command);
}

bool CommandDispatcher::keyDown(int key, Qt::KeyboardModifiers modifiers, bool isKeypad) {
    const std::vector<BoardCommand> commands = commandsForKeyDown(key, modifiers, isKeypad);
    // The copper has to be remembered before the loop below toggles it. A held key repeats its
    // key-downs, and shiftHeld_ keeps those from overwriting the first state. With Ctrl or Alt
    // also held the list is empty for Shift, so nothing is remembered and the key-up sends no
    // ShiftUp.
    if (key == Qt::Key_Shift && !shiftHeld_ && !commands.empty()) {
        shiftHeld_ = true;
        parts_.seats.rememberCopperBeforeShift();
    }
    for (const BoardCommand& command : commands) {
        dispatch(command);
    }
    // Shift alone toggles the copper yet returns false, as it has no binding of its own.
    return CommandForKey(key, isKeypad).has_value();
}

void CommandDispatcher::keyUp(int key) {
    if (key == Qt::Key_Shift && shiftHeld_) {
        shiftHeld_ = false;
        dispatch({CommandKind::ShiftUp});
    }
}

// shiftHeld_ stays set, so a second Shift+Tab restores the same state and the key-up still sends
// ShiftUp.
void CommandDispatcher::focusMovedBack() {
    if (shiftHeld_) {
        dispatch({CommandKind::CopperBeforeShift});
    }
}

// Takes no modifiers, so Shift does not toggle the copper here. N deals with the seat and returns
// true; K, a bet, returns false and stays with the control.
bool CommandDispatcher::boardWideKeyDown(int key, bool isKeypad) {
    const auto command = CommandForKey(key, isKeypad);
    if (!command || !isBoardWide(*command)) {
        return false;
    }
    dispatch(*command);
    return true;
}

// One line a command: the parts hold what each does.
void CommandDispatcher::run(const BoardCommand& command) {
    BettingCommands& betting = parts_.betting;
    SeatsAndKeys& seats = parts_.seats;
    Table& table = parts_.table;
    switch (command.kind) {
        case CommandKind::BetOnSpot:
            return betting.betareaClick(command.spot);
        case CommandKind::PullBets:
            return betting.ItemPullBetsClick();
        case CommandKind::PullAll:
            return betting.ItemPullAllClick();
        case CommandKind::Copper:
            return betting.ButtonCopperClick();
        case CommandKind::CopperByCursor:
            return seats.toggleCopperByCursor();
        case CommandKind::CopperBeforeShift:
            return seats.restoreCopperBeforeShift();
        case CommandKind::ShiftUp:
            return;
        case CommandKind::Deal:
            return table.PlayTurn();
        case CommandKind::NextSeat:
            return seats.LabelCheckClick(seats.neighbourSeat(1));
        case CommandKind::PreviousSeat:
            return seats.LabelCheckClick(seats.neighbourSeat(-1));
        case CommandKind::TakeSeat:
            return seats.LabelCheckClick(command.seat);
        case CommandKind::CallTurn:
            return parts_.turnCall.ItemCallTurnClick();
        case CommandKind::SeatLeaves:
            return returnLeavingSeatsBets(command.seat);
        case CommandKind::OptionsApplied:
            return applyOptions(command.options.value());
        case CommandKind::SavedRestored:
            return restoreSaved(command.saved.value());
        case CommandKind::NewGame:
            return table.NewGame();
        case CommandKind::FirstDeal:
            table.ClearAllBets();
            return table.StartDeal();
        case CommandKind::Status:
        case CommandKind::CaseKeeper:
            return;
    }
}

void CommandDispatcher::returnLeavingSeatsBets(Seat seat) {
    parts_.table.WithdrawCall(seat);
    parts_.table.ReturnAllBets(seat);
    parts_.table.ClearSeatBets(seat);
}

// The seating is read back from the table, so the settings go in first. The redraw comes last
// because the seating step leaves the spots alone.
void CommandDispatcher::applyOptions(const GameSettings& options) {
    parts_.table.ApplySettings(options);
    parts_.seats.applyConfirmedSeating(parts_.table.settings());
    parts_.seats.ApplyHints();
    parts_.board.RedrawAllSpots();
}

void CommandDispatcher::restoreSaved(const SavedTable& saved) {
    parts_.table.RestoreSaved(saved);
    parts_.seats.ApplySeating(parts_.table.settings());
}

}  // namespace dd
