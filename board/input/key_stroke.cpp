// SPDX-License-Identifier: MIT
// A key press read as the board's key handler wants it: key code, modifiers, keypad or not.

#include "key_stroke.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace dd {
namespace {

// XKB key codes (evdev code + 8) of the main keyboard's digit keys 2..9.
constexpr quint32 kXkbDigit2 = 11;
constexpr quint32 kXkbDigit9 = 18;

bool hasXkbScanCodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

int mainKeyboardKey(int key, quint32 nativeScanCode, bool xkbScanCodes) {
    if (xkbScanCodes && nativeScanCode >= kXkbDigit2 && nativeScanCode <= kXkbDigit9) {
        return Qt::Key_2 + static_cast<int>(nativeScanCode - kXkbDigit2);
    }
    return key;
}

KeyStroke keyStrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool isKeypad = modifiers.testFlag(Qt::KeypadModifier);
    const int key = isKeypad
                        ? event.key()
                        : mainKeyboardKey(event.key(), event.nativeScanCode(), hasXkbScanCodes());
    return {key, modifiers, isKeypad};
}

}  // namespace dd
