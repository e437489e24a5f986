// SPDX-License-Identifier: MIT
// The board's keys: which key gives which command. The map only names commands; the window's
// dispatcher runs them.
#pragma once

#include "board_command.h"

#include <Qt>

#include <optional>
#include <vector>

namespace dd {

// The seat, deal and question keys act wherever the focus is on the board, the log pane
// included.
constexpr bool isBoardWide(const BoardCommand& command) {
    return command.kind == CommandKind::NextSeat || command.kind == CommandKind::PreviousSeat ||
           command.kind == CommandKind::Deal || isQuestion(command.kind);
}

// The command of a key code (a Qt::Key); none for unmapped keys and for every keypad key.
// Modifiers play no part: Ctrl+K is K.
std::optional<BoardCommand> CommandForKey(int key, bool isKeypad);

// Everything a key-down on the board asks for, in order: with Shift alone held, first the
// copper toggle by the cursor (for every key, the Shift key's own included), then the key's
// command.
std::vector<BoardCommand> commandsForKeyDown(int key, Qt::KeyboardModifiers modifiers,
                                             bool isKeypad);

}  // namespace dd
