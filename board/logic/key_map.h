// SPDX-License-Identifier: MIT
// The board's keys: which key runs which betting command.
#pragma once

#include "types.h"

#include <Qt>

#include <optional>

namespace dd {

enum class KeyCommandKind { Spot, Copper, PullBets, NextSeat, PreviousSeat, Deal };

struct KeyCommand {
    KeyCommandKind kind;
    SpotIndex spot = 0;  // for KeyCommandKind::Spot

    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// The seat and deal keys act wherever the focus is on the board, the log pane included.
constexpr bool isBoardWide(const KeyCommand& command) {
    return command.kind == KeyCommandKind::NextSeat ||
           command.kind == KeyCommandKind::PreviousSeat || command.kind == KeyCommandKind::Deal;
}

// The command of a key code (a Qt::Key); none for unmapped keys and for every keypad key.
// Modifiers play no part: Ctrl+K is K.
std::optional<KeyCommand> CommandForKey(int key, bool isKeypad);

}  // namespace dd
