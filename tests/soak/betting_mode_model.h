// SPDX-License-Identifier: MIT
// The betting modes as the board's commands move between them, kept by the soak test beside the
// board.
#pragma once

#include <string>

namespace dd::soak {

// PlacingMode, CopperMode and the board's cursor number taken together.
struct BettingMode {
    bool placing = true;
    bool copper = false;
    int cursor = 5;

    friend bool operator==(const BettingMode&, const BettingMode&) = default;
};

// The combinations the commands can leave behind; see the definition for why each is reachable.
bool IsReachable(const BettingMode& mode);

BettingMode AfterPullBetsSwitch(BettingMode mode, bool seatHasBets);
BettingMode AfterCopperButton(BettingMode mode);
// A key-down whose shift state is Shift alone.
BettingMode AfterShiftState(BettingMode mode);
BettingMode AfterStackClick(BettingMode mode);
// A spot click that coppered or uncoppered a bet.
BettingMode AfterCopperToggled(BettingMode mode);

std::string Describe(const BettingMode& mode);

}  // namespace dd::soak
