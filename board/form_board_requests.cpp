// SPDX-License-Identifier: MIT
// The board window's answers to the engine's requests, each passed to the part that shows it.

#include "betting_commands.h"
#include "card_display.h"
#include "case_keeper.h"
#include "form_board.h"
#include "game_log.h"
#include "prompts.h"
#include "spot_display.h"

namespace dd {

// Passes the engine's requests on to the display objects, turning std::string text into QString
// where a receiver takes Qt text.
void FormBoard::ShowSodaCard(Card soda) {
    cardDisplay_->ShowSodaCard(soda);
}

void FormBoard::ShowTurnCards(Card player, Card banker) {
    // The labels setting is read at each call, so a change to it shows from the next turn on.
    cardDisplay_->ShowTurnCards(player, banker, table_.settings().labels);
}

void FormBoard::DrawCaseKeeper(const RankCounts& counts) {
    caseKeeper_->DrawCaseKeeper(counts);
}

void FormBoard::ClearLog() {
    // Lines appended earlier in the same handler and still waiting to reach the pane are dropped
    // too.
    gameLog_->ClearLog();
}

void FormBoard::AppendLogLine(const std::string& line) {
    // The bytes are decoded as UTF-8. The log only queues the line here, and the pane gets it once
    // control is back in the event loop.
    gameLog_->AppendLogLine(QString::fromStdString(line));
}

void FormBoard::RedrawSpot(SpotIndex spot) {
    spotDisplay_->RedrawSpot(spot);
}

void FormBoard::RedrawAllSpots() {
    spotDisplay_->RedrawAllSpots();
}

void FormBoard::HideAmountLabel(SpotIndex spot) {
    spotDisplay_->HideAmountLabel(spot);
}

void FormBoard::UpdatePullItems() {
    betting_->UpdatePullItems();
}

void FormBoard::SetChecksLabel(Seat seat, const std::string& text) {
    spotDisplay_->SetChecksLabel(seat, QString::fromStdString(text));
}

void FormBoard::ShowBrokeWarning(const std::string& message) {
    prompts_.warning(QString::fromStdString(message));
}

}  // namespace dd
