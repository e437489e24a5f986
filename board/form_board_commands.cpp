// SPDX-License-Identifier: MIT
// The board window's command handlers: every menu item, button, spot, stack and key gives its
// command to the dispatcher; only the windows the board shows itself are opened here.

#include "about_box.h"
#include "close_question.h"
#include "command_dispatcher.h"
#include "form_board.h"
#include "help_viewer.h"
#include "house_rules_dialog.h"
#include "key_stroke.h"
#include "option_dlg.h"

#include <QKeyEvent>

#include <optional>

namespace dd {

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

void FormBoard::ItemCallTurnClick() {
    commands_->dispatch({CommandKind::CallTurn});
}

// Confirmed house rules are options like the others: they reach the table by the same command.
void FormBoard::ItemHouseRulesClick() {
    if (houseRulesDlg_ == nullptr) {
        houseRulesDlg_ = new HouseRulesDialog(this);
    }
    if (const auto rules = houseRulesDlg_->askHouseRules(table_.settings().houseRules)) {
        GameSettings options = table_.settings();
        options.houseRules = *rules;
        commands_->dispatch(optionsApplied(options));
    }
}

void FormBoard::ItemContentsClick() {
    helpViewer().showContext(kContentsContext);
}

void FormBoard::AboutClick() {
    aboutBox().exec();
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

}  // namespace dd
