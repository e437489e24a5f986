// SPDX-License-Identifier: MIT
// One user event of the soak run: what is clicked or pressed, or how the options are changed.
#pragma once

#include "types.h"

#include <Qt>

#include <array>
#include <string>
#include <vector>

namespace dd::soak {

enum class EventKind {
    SpotClick,     // a coin image or amount label
    StackClick,    // a seated seat's stack image or stack label
    Key,           // a key-down and key-up on a key target
    PlayButton,    // ButtonTurn
    ItemNew,       // File, New
    ItemPullBets,  // Edit, Pull Bets / Place Bets
    ModeButton,    // the visible one of ButtonPlace and ButtonPull
    ItemPullAll,   // Edit, Pull All Bets
    CopperButton,  // ButtonCopper
    Options,       // Edit, Options..., edited, then OK or Cancel
};

// Where a key goes. The first four carry the board's key handler; the last two keep their keys.
enum class KeyTarget { Window, ButtonTurn, ButtonPlace, ButtonCopper, ButtonPull, MemoLog };

struct OptionsChoice {
    bool hints = true;
    bool labels = true;
    int standardBet = 2;
    BetMode betMode = BetMode::Collect;
    std::array<bool, kSeatCount> seats{};  // never all unchecked
    std::vector<bool> answers;             // to the leave questions, in seat order
    bool ok = true;
};

struct SoakEvent {
    EventKind kind = EventKind::SpotClick;
    int index = 0;         // the spot of a spot click, the seat of a stack click
    bool onLabel = false;  // the amount label or stack label rather than the image
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    KeyTarget target = KeyTarget::Window;
    OptionsChoice options;
};

std::string describe(const SoakEvent& event);

}  // namespace dd::soak
