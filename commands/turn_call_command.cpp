// SPDX-License-Identifier: MIT
// The Edit menu's call of the turn for the current seat.

#include "turn_call_command.h"

#include "prompts.h"
#include "table.h"

#include <QCoreApplication>

namespace dd {

// Lets the current seat call the turn, change nothing, or withdraw a standing call. The click
// checks availability, builds a question from the table, puts it to the asker and passes the
// answer back to the table. Nothing is stored here between clicks.
TurnCallCommand::TurnCallCommand(Table& table, Prompts& prompts, CallTurnAsker& asker)
    : table_(table), prompts_(prompts), asker_(asker) {}

// NoChecks leaves the item enabled, so that a click can tell the player why no call is possible.
bool TurnCallCommand::itemEnabled() const {
    const CallAvailability availability = table_.TurnCallAvailability(table_.state().CurrentSeat);
    return availability != CallAvailability::NotNow &&
           availability != CallAvailability::OrderCertain;
}

void TurnCallCommand::ItemCallTurnClick() {
    const Seat seat = table_.state().CurrentSeat;
    switch (table_.TurnCallAvailability(seat)) {
        case CallAvailability::NotNow:
        case CallAvailability::OrderCertain:
            return;
        case CallAvailability::NoChecks:
            prompts_.warning(QCoreApplication::translate("dd::TurnCallCommand",
                                                         "You have no checks to call the turn."));
            return;
        case CallAvailability::Open:
        case CallAvailability::Called:
            break;
    }
    // A Cancel answer matches neither branch and leaves the table as it was.
    const CallAnswer answer = asker_.askCall(questionFor(seat));
    if (answer.kind == CallAnswer::Kind::Call) {
        table_.CallTheTurn(seat, answer.order, answer.stake);
    } else if (answer.kind == CallAnswer::Kind::Withdraw) {
        table_.WithdrawCall(seat);
    }
}

CallQuestion TurnCallCommand::questionFor(Seat seat) const {
    CallQuestion question;
    question.seat = seat;
    question.orders = table_.PossibleTurnCalls();
    question.odds = callOdds(question.orders.size(), table_.settings().houseRules.catHopPayout);
    const TurnCall& call = table_.CallOf(seat);
    // A standing call shows the stake and odds it was made with, replacing the odds just worked
    // out, and maxStake stays 0. Without one, the table supplies the stake to offer and its limit.
    if (call.standing) {
        question.stake = call.stake;
        question.odds = call.odds;
        question.standing = call.order;
    } else {
        question.stake = table_.CallStake(seat);
        question.maxStake = table_.MaxCallStake(seat);
    }
    return question;
}

}  // namespace dd
