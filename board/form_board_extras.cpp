// SPDX-License-Identifier: MIT
// The board's additions to the old table: calling the turn.

#include "form_board.h"

#include "call_turn_dialog.h"
#include "turn_call_command.h"

#include <QAction>

namespace dd {

void FormBoard::BuildExtras() {
    callTurnDialog_ = new CallTurnDialog(this);
    turnCall_ = std::make_unique<TurnCallCommand>(table_, prompts_, *callTurnDialog_);
}

void FormBoard::ItemCallTurnClick() {
    turnCall_->ItemCallTurnClick();
    FollowTable();
}

void FormBoard::FollowTable() {
    itemCallTurn_->setEnabled(turnCall_->ItemEnabled());
}

}  // namespace dd
