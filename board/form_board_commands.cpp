// SPDX-License-Identifier: MIT
// The board window's answers to the engine and the settings store, and its command handlers.

#include "about_box.h"
#include "betting_commands.h"
#include "betting_controls.h"
#include "card_display.h"
#include "case_keeper.h"
#include "close_question.h"
#include "command_dispatcher.h"
#include "form_board.h"
#include "game_log.h"
#include "help_viewer.h"
#include "key_stroke.h"
#include "option_dlg.h"
#include "prompts.h"
#include "seats_and_keys.h"
#include "settings_store.h"
#include "spot_display.h"

#include <QKeyEvent>

#include <optional>

namespace dd {

void FormBoard::ShowSodaCard(Card soda) {
    cardDisplay_->ShowSodaCard(soda);
}

void FormBoard::ShowTurnCards(Card player, Card banker) {
    cardDisplay_->ShowTurnCards(player, banker, table_.settings().labels);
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

void FormBoard::restoreSaved(const SavedTable& saved) {
    commands_->dispatch(savedRestored(saved));
}

void FormBoard::ItemNewClick() {
    commands_->dispatch({CommandKind::NewGame});
}

void FormBoard::Exit1Click() {
    closeQuestion_->exitSaving();
}

void FormBoard::ItemPullBetsClick() {
    commands_->dispatch({CommandKind::PullBets});
}

void FormBoard::ItemPullAllClick() {
    commands_->dispatch({CommandKind::PullAll});
}

void FormBoard::ItemOptionsClick() {
    if (const std::optional<GameSettings> options = optionDialog().askOptions()) {
        commands_->dispatch(optionsApplied(*options));
    }
}

void FormBoard::ItemContentsClick() {
    helpViewer_->showContext(kContentsContext);
}

void FormBoard::AboutClick() {
    aboutBox_->exec();
}

void FormBoard::ButtonTurnClick() {
    commands_->dispatch({CommandKind::Deal});
}

void FormBoard::ButtonCopperClick() {
    commands_->dispatch({CommandKind::Copper});
}

void FormBoard::betareaClick(SpotIndex spot) {
    commands_->dispatch(betOnSpot(spot));
}

void FormBoard::LabelCheckClick(Seat seat) {
    commands_->dispatch(takeSeat(seat));
}

bool FormBoard::FormKeyDown(const QKeyEvent& event) {
    const KeyStroke stroke = keyStrokeOf(event);
    return commands_->keyDown(stroke.key, stroke.modifiers, stroke.isKeypad);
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

void FormBoard::keyReleaseEvent(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    if (focus == nullptr || focus == this) {
        commands_->keyUp(keyStrokeOf(*event).key);
    }
    QMainWindow::keyReleaseEvent(event);
}

void FormBoard::ApplyLabels() {
    cardDisplay_->applyLabelsSetting(table_.settings().labels);
    bettingControls_->applyLabels(table_.settings().labels);
}

}  // namespace dd
