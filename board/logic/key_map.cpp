// SPDX-License-Identifier: MIT
// The board's keys: which key runs which betting command.

#include "key_map.h"

#include <algorithm>
#include <array>

namespace dd {
namespace {

struct KeyBinding {
    int key;
    KeyCommand command;
};

constexpr KeyCommand spot(SpotIndex spot) {
    return {KeyCommandKind::Spot, spot};
}

// The seat and deal keys are letters, which every common layout types without AltGr or
// Shift (Shift would arm the copper).
constexpr std::array<KeyBinding, 19> kKeyMap = {{
    {Qt::Key_A, spot(0)},
    {Qt::Key_2, spot(1)},
    {Qt::Key_3, spot(2)},
    {Qt::Key_4, spot(3)},
    {Qt::Key_5, spot(4)},
    {Qt::Key_6, spot(5)},
    {Qt::Key_7, spot(6)},
    {Qt::Key_8, spot(7)},
    {Qt::Key_9, spot(8)},
    {Qt::Key_T, spot(9)},
    {Qt::Key_J, spot(10)},
    {Qt::Key_Q, spot(11)},
    {Qt::Key_K, spot(12)},
    {Qt::Key_H, spot(13)},
    {Qt::Key_C, {KeyCommandKind::Copper}},
    {Qt::Key_P, {KeyCommandKind::PullBets}},
    {Qt::Key_N, {KeyCommandKind::NextSeat}},
    {Qt::Key_B, {KeyCommandKind::PreviousSeat}},
    {Qt::Key_D, {KeyCommandKind::Deal}},
}};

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

}  // namespace dd
