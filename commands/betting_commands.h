// SPDX-License-Identifier: MIT
// Placing, pulling and coppering bets for the current seat, and the place/pull/copper modes.
#pragma once

#include "types.h"

#include <QCoreApplication>

#include <cstdint>
#include <string>

namespace dd {

class BettingView;
class BoardRequests;
class Prompts;
class Table;

// The seat's line of the log after a bet or a seat change, "Tin player has 98" in English.
std::string playerHasLine(const Table& table, Seat seat);

class BettingCommands {
    Q_DECLARE_TR_FUNCTIONS(BettingCommands)

public:
    // The standard bet and the labels setting are the table's.
    BettingCommands(Table& table, Prompts& prompts, BoardRequests& board, BettingView& view);

    // A click on a spot's coin image or amount label, or a spot key.
    void betareaClick(SpotIndex spot);
    void ToggleCopper(SpotIndex spot);
    // The checks to move from the seat's hand onto the spot.
    std::int32_t PlaceBet(Seat seat, SpotIndex spot);
    // The change to the seat's bet on the spot: zero or negative.
    std::int32_t PullBet(Seat seat, SpotIndex spot);

    void ShowBettingMode(bool placing);
    void ItemPullBetsClick();
    void ItemPullAllClick();
    void ButtonCopperClick();
    void UpdatePullItems();

private:
    // The standard bet, or what the seat has in hand when that is less.
    std::int32_t placementAmount(Seat seat) const;
    // Tells the player why the house refuses the placement, if it does.
    bool refusesPlacement(Seat seat, SpotIndex spot);
    void clearLogAfterTurn();

    Table& table_;
    Prompts& prompts_;
    BoardRequests& board_;
    BettingView& view_;
};

}  // namespace dd
