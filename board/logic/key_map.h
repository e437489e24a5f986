// SPDX-License-Identifier: MIT
// The board's keys: which key runs which betting command.
#pragma once

#include <Qt>
#include <QtGlobal>

#include <optional>

#include "types.h"

class QKeyEvent;

namespace dd {

enum class KeyCommandKind { Spot, Copper, PullBets };

struct KeyCommand {
    KeyCommandKind kind;
    SpotIndex spot = 0;  // for KeyCommandKind::Spot

    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// The command of a key code (a Qt::Key); none for unmapped keys and for every keypad key.
// Modifiers play no part: Ctrl+K is K.
std::optional<KeyCommand> CommandForKey(int key, bool isKeypad);

// A key-down as the key handler reads it.
struct KeyStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool isKeypad;
};

// With Shift held most layouts report the digit row as symbols ('@' for 2), and some report
// other characters without it. Like a virtual-key code, the digit keys are therefore read by
// their place on the keyboard when the platform's scan codes are XKB key codes (X11,
// Wayland); elsewhere by the key code alone.
int MainKeyboardKey(int key, quint32 nativeScanCode, bool xkbScanCodes);

KeyStroke KeyStrokeOf(const QKeyEvent& event);

}  // namespace dd
