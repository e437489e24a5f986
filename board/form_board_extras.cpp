// SPDX-License-Identifier: MIT
// The board's additions to the old table: calling the turn, the odds and the statistics.

#include "call_turn_dialog.h"
#include "form_board.h"
#include "odds_window.h"
#include "statistics_window.h"
#include "turn_call_command.h"

#include <QAction>

namespace dd {

void FormBoard::BuildExtras() {
    callTurnDialog_ = new CallTurnDialog(this);
    turnCall_ = std::make_unique<TurnCallCommand>(table_, prompts_, *callTurnDialog_);
    oddsWindow_ = new OddsWindow(table_, this);
    connect(oddsWindow_, &OddsWindow::shownChanged, itemOdds_, &QAction::setChecked);
    statisticsWindow_ = new StatisticsWindow(night_, table_, this);
}

void FormBoard::ItemCallTurnClick() {
    turnCall_->ItemCallTurnClick();
    FollowTable();
}

void FormBoard::ItemOddsClick() {
    oddsWindow_->setVisible(itemOdds_->isChecked());
}

void FormBoard::ItemStatisticsClick() {
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

void FormBoard::FollowTable() {
    itemCallTurn_->setEnabled(turnCall_->ItemEnabled());
    oddsWindow_->Follow();
    statisticsWindow_->Follow();
}

}  // namespace dd
