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
bool isReachable(const BettingMode& mode);

BettingMode afterPullBetsSwitch(BettingMode mode, bool seatHasBets);
BettingMode afterCopperButton(BettingMode mode);
// A key-down whose shift state is Shift alone.
BettingMode afterShiftState(BettingMode mode);
BettingMode afterStackClick(BettingMode mode);
// A spot click that coppered or uncoppered a bet.
BettingMode afterCopperToggled(BettingMode mode);

std::string describe(const BettingMode& mode);

}  // namespace dd::soak
