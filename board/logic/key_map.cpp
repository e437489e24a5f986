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

constexpr KeyCommand Spot(SpotIndex spot) {
    return {KeyCommandKind::Spot, spot};
}

// The seat and deal keys are letters, which every common layout types without AltGr or
// Shift (Shift would arm the copper).
constexpr std::array<KeyBinding, 19> kKeyMap = {{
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
