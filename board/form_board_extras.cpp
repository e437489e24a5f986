// SPDX-License-Identifier: MIT
// The board's additions to the old table: calling the turn, the odds and the statistics.

#include "call_turn_dialog.h"
#include "command_dispatcher.h"
#include "form_board.h"
#include "odds_window.h"
#include "statistics_window.h"
#include "turn_call_command.h"

#include <QAction>

namespace dd {

// The dialog and the View windows are built when first asked for: most evenings never open
// them, and a start-up that built them all would pay for their tables, plot and icons.
void FormBoard::buildExtras() {
    callTurnAsker_ = std::make_unique<CallTurnDialogOnDemand>(this);
    turnCall_ = std::make_unique<TurnCallCommand>(table_, prompts_, *callTurnAsker_);
}

void FormBoard::ItemCallTurnClick() {
    commands_->dispatch({CommandKind::CallTurn});
}

void FormBoard::ItemOddsClick() {
    if (oddsWindow_ == nullptr) {
        oddsWindow_ = new OddsWindow(table_, this);
        connect(oddsWindow_, &OddsWindow::shownChanged, itemOdds_, &QAction::setChecked);
        connect(commands_, &CommandDispatcher::tableChanged, oddsWindow_, &OddsWindow::follow);
    }
    oddsWindow_->setVisible(itemOdds_->isChecked());
}

void FormBoard::ItemStatisticsClick() {
    if (statisticsWindow_ == nullptr) {
        statisticsWindow_ = new StatisticsWindow(night_, table_, this);
        connect(commands_, &CommandDispatcher::tableChanged, statisticsWindow_,
                &StatisticsWindow::follow);
    }
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

void FormBoard::followTable() {
    night_.follow(table_);
    ApplyLabels();
    itemCallTurn_->setEnabled(turnCall_->itemEnabled());
}

}  // namespace dd
