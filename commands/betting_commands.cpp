// SPDX-License-Identifier: MIT
// Placing, pulling and coppering bets for the current seat, and the place/pull/copper modes.

#include "betting_commands.h"

#include "betting_layout.h"
#include "betting_modes.h"
#include "betting_view.h"
#include "board_requests.h"
#include "game_settings.h"
#include "prompts.h"
#include "saturating.h"
#include "table.h"

#include <QString>

#include <algorithm>
#include <string>

namespace dd {
namespace {

// A spot's line of the log: its whole-sentence template with the spot's name and an amount.
std::string spotLine(const QString& pattern, SpotIndex spot, std::int32_t amount) {
    // The two-argument arg fills both places in one pass, so a percent sign in the spot's name is
    // never taken for a marker.
    return pattern.arg(QString::fromStdString(SpotName(spot)), QString::number(amount))
        .toStdString();
}

}  // namespace

std::string playerHasLine(const Table& table, Seat seat) {
    return BettingCommands::tr("%1 player has %2")
        .arg(QString::fromStdString(SeatColourName(seat)),
             QString::fromStdString(table.ChecksLabel(seat)))
        .toStdString();
}

BettingCommands::BettingCommands(Table& table, Prompts& prompts, BoardRequests& board,
                                 BettingView& view)
    : table_(table), prompts_(prompts), board_(board), view_(view) {}

// Copper mode wins over placing and pulling. Otherwise PlaceBet or PullBet only works out a signed
// amount and logs it, and the ledger and the purse are changed here, by opposite amounts: placing
// 5 adds 5 to the bet and takes 5 from the checks.
void BettingCommands::betareaClick(SpotIndex spot) {
    const Seat seat = table_.state().CurrentSeat;
    if (!view_.CopperMode() && table_.state().PlacingMode && refusesPlacement(seat, spot)) {
        return;
    }
    // Comes after the refusal test, so a refused placement leaves the log alone, and before any
    // line is appended, so the clearing cannot wipe what this click writes.
    clearLogAfterTurn();
    if (view_.CopperMode()) {
        ToggleCopper(spot);
        return;
    }
    const std::int32_t amount =
        table_.state().PlacingMode ? PlaceBet(seat, spot) : PullBet(seat, spot);
    table_.AddToBet(seat, spot, amount);
    // Negated in 64 bits: the most negative amount has no 32-bit opposite.
    table_.AdjustChecks(seat, saturate(-std::int64_t{amount}));
    board_.AppendLogLine(playerHasLine(table_, seat));
    view_.setPullItemsEnabled(true);
}

void BettingCommands::ToggleCopper(SpotIndex spot) {
    const Seat seat = table_.state().CurrentSeat;
    // With no bet to copper the method returns early and copper mode stays on, so the player can
    // try another spot.
    if (table_.ledger().Bets.at(seat).at(spot) <= 0) {
        prompts_.warning(tr("You have no bet here to copper."));
        return;
    }
    const bool coppered = table_.ToggleCopper(seat, spot);
    const QString line = coppered ? tr("%1 coppered") : tr("%1 uncoppered");
    board_.AppendLogLine(line.arg(QString::fromStdString(SpotName(spot))).toStdString());
    view_.ShowSeatBet(seat, spot);
    // Copper mode serves one successful toggle; the next click on a spot places or pulls again.
    view_.SetCopperMode(false);
    view_.setCursorNumber(BoardCursor::Placing);
}

// With a standard bet of 5, a seat holding 98 places 5 and a seat holding 3 places 3. An empty
// hand gives zero, which is left to CheckPlacement to judge.
std::int32_t BettingCommands::placementAmount(Seat seat) const {
    const std::int32_t checks = table_.purses().at(seat).Checks;
    const std::int32_t standardBet = table_.settings().standardBet;
    return checks >= standardBet ? standardBet : checks;
}

bool BettingCommands::refusesPlacement(Seat seat, SpotIndex spot) {
    const std::int32_t amount = placementAmount(seat);
    // Tests the same amount that PlaceBet will compute afterwards, as nothing changes the purse in
    // between. OverLimit leaves the switch for the message below.
    switch (table_.CheckPlacement(seat, spot, amount)) {
        case PlacementCheck::Allowed:
            return false;
        case PlacementCheck::NoCredit:
            prompts_.warning(tr("You have no checks in hand, and the house gives no credit."));
            return true;
        case PlacementCheck::OverLimit:
            break;
    }
    // A negative entry counts as no bet in the message: 20 standing and 5 more reads as 25.
    const std::int32_t standing = table_.ledger().Bets.at(seat).at(spot);
    prompts_.warning(tr("The house limit on a spot is %1: your %2 would stand at %3.")
                         .arg(table_.settings().houseRules.plainLimit)
                         .arg(QString::fromStdString(SpotName(spot)))
                         .arg(std::max(standing, 0) + amount));
    return true;
}

// Does not test the limit or the purse itself; betareaClick runs refusesPlacement first, and any
// other caller must do the same.
std::int32_t BettingCommands::PlaceBet(Seat seat, SpotIndex spot) {
    const std::int32_t amount = placementAmount(seat);
    board_.AppendLogLine(spotLine(tr("%1 placed %2"), spot, amount));
    // Adding checks to a coppered bet takes the copper off the whole bet.
    table_.UncopperBet(seat, spot);
    return amount;
}

std::int32_t BettingCommands::PullBet(Seat seat, SpotIndex spot) {
    const std::int32_t bet = table_.ledger().Bets.at(seat).at(spot);
    const std::int32_t standardBet = table_.settings().standardBet;
    std::int32_t amount = 0;
    if (bet <= 0) {
        prompts_.warning(tr("You have no checks here to pull."));
    } else {
        // With a standard bet of 5, a bet of 7 gives -5 and a bet of 2 gives -2, so a pull never
        // takes more than is there.
        amount = bet >= standardBet ? -standardBet : -bet;
    }
    board_.AppendLogLine(spotLine(tr("%1 pulled %2"), spot, -amount));
    return amount;
}

// Changes the view alone; the caller sets the table's mode. While placing, the menu caption offers
// the other mode, "Pull Bets", and the label names the current one.
void BettingCommands::ShowBettingMode(bool placing) {
    const ModeLook& look = modeLook(placing);
    view_.setPullBetsCaption(modeCaption(look.pullBetsCaption));
    view_.setPullLabelText(modeCaption(look.pullLabel));
    view_.setCursorNumber(look.cursor);
    view_.setPlaceButtonVisible(look.placeButtonShown);
    view_.setPullButtonVisible(!look.placeButtonShown);
}

void BettingCommands::ItemPullBetsClick() {
    // Must stay a reference: a copy would still hold the old mode when ShowBettingMode reads it
    // after the switch.
    const TableState& state = table_.state();
    // A seat without bets has nothing to pull, so it always lands on placing.
    table_.SetPlacingMode(table_.SumOfBets(state.CurrentSeat) > 0 ? !state.PlacingMode : true);
    ShowBettingMode(state.PlacingMode);
    view_.setPullLabelVisible(table_.settings().labels);
}

void BettingCommands::ItemPullAllClick() {
    const Seat seat = table_.state().CurrentSeat;
    table_.ReturnAllBets(seat);
    table_.ClearSeatBets(seat);
    // Runs last so that the sum is taken after the clearing.
    UpdatePullItems();
}

void BettingCommands::ButtonCopperClick() {
    if (view_.CopperMode()) {
        view_.SetCopperMode(false);
        view_.setCursorNumber(BoardCursor::Placing);
        return;
    }
    // Arming copper also leaves pulling mode, so that the board is back to placing once the copper
    // is used or disarmed.
    table_.SetPlacingMode(true);
    ShowBettingMode(true);
    view_.SetCopperMode(true);
    // Has to follow ShowBettingMode, which sets the placing cursor and would overwrite this one.
    view_.setCursorNumber(BoardCursor::CopperArmed);
}

void BettingCommands::UpdatePullItems() {
    view_.setPullItemsEnabled(table_.SumOfBets(table_.state().CurrentSeat) > 0);
}

void BettingCommands::clearLogAfterTurn() {
    if (table_.TakeClearLogOnBet()) {
        board_.ClearLog();
    }
}

}  // namespace dd
