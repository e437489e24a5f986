// SPDX-License-Identifier: MIT
// A key press read as the board's key handler wants it: key code, modifiers, keypad or not.
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace dd {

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
int mainKeyboardKey(int key, quint32 nativeScanCode, bool xkbScanCodes);

KeyStroke keyStrokeOf(const QKeyEvent& event);

}  // namespace dd
