// SPDX-License-Identifier: MIT
// The board's keys: which key gives which command.

#include "key_map.h"

#include <algorithm>
#include <array>

namespace dd {
namespace {

struct KeyBinding {
    int key;
    BoardCommand command;
};

constexpr BoardCommand spot(SpotIndex spot) {
    return betOnSpot(spot);
}

bool isShiftAlone(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return held == Qt::ShiftModifier;
}

// The seat, deal and question keys are letters, which every common layout types without AltGr or
// Shift (Shift would arm the copper).
constexpr std::array<KeyBinding, 21> kKeyMap = {{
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
    {Qt::Key_C, {CommandKind::Copper}},
    {Qt::Key_P, {CommandKind::PullBets}},
    {Qt::Key_N, {CommandKind::NextSeat}},
    {Qt::Key_B, {CommandKind::PreviousSeat}},
    {Qt::Key_D, {CommandKind::Deal}},
    {Qt::Key_S, {CommandKind::Status}},
    {Qt::Key_R, {CommandKind::CaseKeeper}},
}};

}  // namespace

std::optional<BoardCommand> CommandForKey(int key, bool isKeypad) {
    if (isKeypad) {
        return std::nullopt;
    }
    const auto binding = std::ranges::find(kKeyMap, key, &KeyBinding::key);
    if (binding == kKeyMap.end()) {
        return std::nullopt;
    }
    return binding->command;
}

std::vector<BoardCommand> commandsForKeyDown(int key, Qt::KeyboardModifiers modifiers,
                                             bool isKeypad) {
    std::vector<BoardCommand> commands;
    // Tab with Shift moves the focus back and leaves the copper alone.
    if (isShiftAlone(modifiers) && key != Qt::Key_Backtab && key != Qt::Key_Tab) {
        commands.push_back({CommandKind::CopperByCursor});
    }
    if (const auto command = CommandForKey(key, isKeypad)) {
        commands.push_back(*command);
    }
    return commands;
}

}  // namespace dd
