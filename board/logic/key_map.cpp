// SPDX-License-Identifier: MIT
// The board's keys: which key runs which betting command.

#include "key_map.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace dd {
namespace {

struct KeyBinding {
    int key;
    KeyCommand command;
};

constexpr KeyCommand Spot(SpotIndex spot) {
    return {KeyCommandKind::Spot, spot};
}

constexpr std::array<KeyBinding, 16> kKeyMap = {{
    {Qt::Key_A, Spot(0)},
    {Qt::Key_2, Spot(1)},
    {Qt::Key_3, Spot(2)},
    {Qt::Key_4, Spot(3)},
    {Qt::Key_5, Spot(4)},
    {Qt::Key_6, Spot(5)},
    {Qt::Key_7, Spot(6)},
    {Qt::Key_8, Spot(7)},
    {Qt::Key_9, Spot(8)},
    {Qt::Key_T, Spot(9)},
    {Qt::Key_J, Spot(10)},
    {Qt::Key_Q, Spot(11)},
    {Qt::Key_K, Spot(12)},
    {Qt::Key_H, Spot(13)},
    {Qt::Key_C, {KeyCommandKind::Copper}},
    {Qt::Key_P, {KeyCommandKind::PullBets}},
}};

// XKB key codes (evdev code + 8) of the main keyboard's digit keys 2..9.
constexpr quint32 kXkbDigit2 = 11;
constexpr quint32 kXkbDigit9 = 18;

bool HasXkbScanCodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

std::optional<KeyCommand> CommandForKey(int key, bool isKeypad) {
    if (isKeypad) {
        return std::nullopt;
    }
    const auto binding = std::ranges::find(kKeyMap, key, &KeyBinding::key);
    if (binding == kKeyMap.end()) {
        return std::nullopt;
    }
    return binding->command;
}

int MainKeyboardKey(int key, quint32 nativeScanCode, bool xkbScanCodes) {
    if (xkbScanCodes && nativeScanCode >= kXkbDigit2 && nativeScanCode <= kXkbDigit9) {
        return Qt::Key_2 + static_cast<int>(nativeScanCode - kXkbDigit2);
    }
    return key;
}

KeyStroke KeyStrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool isKeypad = modifiers.testFlag(Qt::KeypadModifier);
    const int key = isKeypad
                        ? event.key()
                        : MainKeyboardKey(event.key(), event.nativeScanCode(), HasXkbScanCodes());
    return {key, modifiers, isKeypad};
}

}  // namespace dd
