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

// The modifier a modifier key itself stands for; none for any other key.
Qt::KeyboardModifiers ownModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Alt:
            return Qt::AltModifier;
        case Qt::Key_Meta:
            return Qt::MetaModifier;
        default:
            return Qt::NoModifier;
    }
}

// A modifier key is held while its key is down and not once it is up. Qt flips the key's own
// flag to say so, and where a screen reader listens to the keys (Orca) the event it passes on is
// flipped twice: the Shift key's key-down would come without Shift.
Qt::KeyboardModifiers heldAfter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers own = ownModifier(event.key());
    const Qt::KeyboardModifiers others = event.modifiers() & ~own;
    return event.type() == QEvent::KeyRelease ? others : others | own;
}

}  // namespace

int mainKeyboardKey(int key, quint32 nativeScanCode, bool xkbScanCodes) {
    if (xkbScanCodes && nativeScanCode >= kXkbDigit2 && nativeScanCode <= kXkbDigit9) {
        return Qt::Key_2 + static_cast<int>(nativeScanCode - kXkbDigit2);
    }
    return key;
}

KeyStroke keyStrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = heldAfter(event);
    const bool isKeypad = modifiers.testFlag(Qt::KeypadModifier);
    const int key = isKeypad
                        ? event.key()
                        : mainKeyboardKey(event.key(), event.nativeScanCode(), hasXkbScanCodes());
    return {key, modifiers, isKeypad};
}

}  // namespace dd
