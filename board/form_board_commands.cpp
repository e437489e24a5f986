// SPDX-License-Identifier: MIT
// The board window's answers to the engine and the settings store, and its command handlers.

#include "about_box.h"
#include "betting_commands.h"
#include "betting_controls.h"
#include "card_display.h"
#include "case_keeper.h"
#include "form_board.h"
#include "game_log.h"
#include "help_viewer.h"
#include "key_map.h"
#include "key_stroke.h"
#include "option_dlg.h"
#include "prompts.h"
#include "seats_and_keys.h"
#include "spot_display.h"

#include <QKeyEvent>

#include <exception>

namespace dd {

void FormBoard::ShowSodaCard(Card soda) {
    cardDisplay_->ShowSodaCard(soda);
}

void FormBoard::ShowTurnCards(Card player, Card banker) {
    cardDisplay_->ShowTurnCards(player, banker, settings_.labels);
}

void FormBoard::DrawCaseKeeper(const RankCounts& counts) {
    caseKeeper_->DrawCaseKeeper(counts);
}

void FormBoard::ClearLog() {
    gameLog_->ClearLog();
}

void FormBoard::AppendLogLine(const std::string& line) {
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

void FormBoard::ApplySeating(const GameSettings& settings) {
    seats_->ApplySeating(settings);
    followTable();
}

void FormBoard::reportError(const std::string& message) {
    prompts_.error(QString::fromStdString(message));
}

void FormBoard::ItemNewClick() {
    table_.NewGame();
    followTable();
}

void FormBoard::Exit1Click() {
    try {
        store_->SaveSettings();
    } catch (const std::exception& error) {
        // The window stays open and the game goes on.
        prompts_.error(QString::fromStdString(error.what()));
        return;
    }
    close();
}

void FormBoard::ItemPullBetsClick() {
    betting_->ItemPullBetsClick();
}

void FormBoard::ItemPullAllClick() {
    betting_->ItemPullAllClick();
}

void FormBoard::ItemOptionsClick() {
    if (optionDialog().exec() != QDialog::Accepted) {
        return;
    }
    ApplyLabels();
    seats_->applyConfirmedSeating(settings_);
    ApplyHints();
    RedrawAllSpots();
}

void FormBoard::returnLeavingSeatsBets(Seat seat) {
    table_.WithdrawCall(seat);
    table_.ReturnAllBets(seat);
    table_.ClearSeatBets(seat);
}

void FormBoard::ItemContentsClick() {
    helpViewer_->showContext(kContentsContext);
}

void FormBoard::AboutClick() {
    aboutBox_->exec();
}

void FormBoard::ButtonTurnClick() {
    const std::int32_t before = table_.state().DeckPosition;
    table_.PlayTurn();
    // The press after the last turn deals anew and settles nothing.
    if (table_.state().DeckPosition > before) {
        night_.recordTurn(table_);
    }
    followTable();
}

void FormBoard::ButtonCopperClick() {
    betting_->ButtonCopperClick();
}

void FormBoard::betareaClick(SpotIndex spot) {
    betting_->betareaClick(spot);
    followTable();
}

void FormBoard::LabelCheckClick(Seat seat) {
    seats_->LabelCheckClick(seat);
    followTable();
}

bool FormBoard::FormKeyDown(const QKeyEvent& event) {
    const KeyStroke stroke = keyStrokeOf(event);
    const bool ran = seats_->FormKeyDown(stroke.key, stroke.modifiers, stroke.isKeypad);
    if (ran) {
        followTable();
    }
    return ran;
}

void FormBoard::keyPressEvent(QKeyEvent* event) {
    // Keys reach the handler from the window itself only while no control has the focus;
    // those a focused control leaves unhandled pass through here and are not the board's.
    QWidget* focus = focusWidget();
    const bool windowHasFocus = focus == nullptr || focus == this;
    if (windowHasFocus && FormKeyDown(*event)) {
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormBoard::ApplyLabels() {
    cardDisplay_->applyLabelsSetting(settings_.labels);
    bettingControls_->applyLabels(settings_.labels);
}

void FormBoard::ApplyHints() {
    seats_->ApplyHints();
}

}  // namespace dd
