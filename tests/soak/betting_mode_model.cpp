// SPDX-License-Identifier: MIT
// The betting modes as the board's commands move between them, kept by the soak test beside the
// board.

#include "betting_mode_model.h"

namespace dd::soak {
namespace {

constexpr int kPlacingCursor = 5;
constexpr int kCopperCursor = 6;
constexpr int kPullingCursor = 7;

// The one writer of the cursor besides the copper commands: cursor 5 or 7 by the mode.
BettingMode ShowBettingMode(BettingMode mode, bool placing) {
    mode.placing = placing;
    mode.cursor = placing ? kPlacingCursor : kPullingCursor;
    return mode;
}

}  // namespace

// Seven of the twelve combinations are reachable from the start (placing, off, 5):
//   (placing, off, 5)  the start; a stack click, the copper button disarming from placing.
//   (placing, on, 6)   the copper button or key C; Shift under cursor 5 while placing.
//   (pulling, off, 7)  the place/pull switch while the seat has bets.
//   (pulling, on, 7)   the switch to pulling while copper is armed carries copper along.
//   (placing, on, 5)   the switch back to placing (or a stack click) while copper is armed
//                      rewrites the cursor to 5 and leaves copper on.
//   (pulling, off, 5)  Shift under cursor 7, the copper button disarming or a copper toggle
//                      while pulling: each sets cursor 5 without touching PlacingMode.
//   (pulling, on, 6)   Shift under cursor 5 while pulling.
// Never reachable: cursor 6 with copper off (cursor 6 is only ever set while arming), cursor 7
// while placing (only ShowBettingMode(false) sets it), and pulling under cursor 5 with copper
// on (every way into pulling under cursor 5 switches copper off).
bool isReachable(const BettingMode& mode) {
    switch (mode.cursor) {
        case kPlacingCursor:
            return mode.placing || !mode.copper;
        case kCopperCursor:
            return mode.copper;
        case kPullingCursor:
            return !mode.placing;
        default:
            return false;
    }
}

BettingMode afterPullBetsSwitch(BettingMode mode, bool seatHasBets) {
    return ShowBettingMode(mode, seatHasBets ? !mode.placing : true);
}

BettingMode afterCopperButton(BettingMode mode) {
    if (mode.copper) {
        mode.copper = false;
        mode.cursor = kPlacingCursor;
        return mode;
    }
    mode = ShowBettingMode(mode, true);
    mode.copper = true;
    mode.cursor = kCopperCursor;
    return mode;
}

BettingMode afterShiftState(BettingMode mode) {
    const bool arm = mode.cursor == kPlacingCursor;
    mode.cursor = arm ? kCopperCursor : kPlacingCursor;
    mode.copper = arm;
    return mode;
}

BettingMode afterStackClick(BettingMode mode) {
    return ShowBettingMode(mode, true);
}

BettingMode afterCopperToggled(BettingMode mode) {
    mode.copper = false;
    mode.cursor = kPlacingCursor;
    return mode;
}

std::string describe(const BettingMode& mode) {
    return std::string(mode.placing ? "placing" : "pulling") +
           (mode.copper ? ", copper armed" : ", copper off") + ", cursor " +
           std::to_string(mode.cursor);
}

}  // namespace dd::soak
