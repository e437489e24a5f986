// SPDX-License-Identifier: MIT
// The busiest table the board meets: seven seated seats, each betting on every spot.
#pragma once

namespace dd {
class FormBoard;
struct GameSettings;
}  // namespace dd

namespace dd::bench {

// Seats all seven seats through the settings and the board's seating.
void seatEverySeat(FormBoard& board);

// Puts a bet on every spot for every seat, fills their purses so nobody goes broke, starts a
// fresh deal when the last turn is near and redraws the board; the next turn then settles
// 7 x 54 bets.
void betOnEverySpot(FormBoard& board);

// Plays turns by pressing Play, each seat betting on one spot of its own, with the board's
// redraws painted now and then: an evening behind the turns that are timed.
void playEvening(FormBoard& board, int turns);

}  // namespace dd::bench
