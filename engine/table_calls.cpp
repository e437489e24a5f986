// SPDX-License-Identifier: MIT
// Calling the turn: making, withdrawing and settling the seats' calls of the last three cards.

#include "betting_layout.h"
#include "saturating.h"
#include "table.h"
#include "translatable.h"

#include <algorithm>

namespace dd {

// The order of the tests matters: a seat that staked its last check is still reported as Called,
// not NoChecks, because the standing call is looked at before the purse.
CallAvailability Table::TurnCallAvailability(Seat seat) const {
    if (seat >= kSeatCount || !settings_.seatOccupied[seat]) {
        return CallAvailability::NotNow;
    }
    const std::size_t orders = PossibleTurnCalls().size();
    if (orders == 0) {
        return CallAvailability::NotNow;
    }
    if (orders == 1) {
        return CallAvailability::OrderCertain;
    }
    if (calls_[seat].standing) {
        return CallAvailability::Called;
    }
    return purses_[seat].Checks > 0 ? CallAvailability::Open : CallAvailability::NoChecks;
}

// Works from the case counts alone, never from the deck, so the list gives away nothing about the
// real order of the last cards.
std::vector<CallOrder> Table::PossibleTurnCalls() const {
    return possibleCalls(cardsLeft(state_.CaseCounts));
}

// With a standard bet of 10 and 4 checks in hand this gives 4; with none in hand it gives 0, which
// CallTheTurn refuses.
std::int32_t Table::CallStake(Seat seat) const {
    return std::clamp<std::int32_t>(settings_.standardBet, 0, MaxCallStake(seat));
}

std::int32_t Table::MaxCallStake(Seat seat) const {
    const HouseRules& rules = settings_.houseRules;
    // A negative purse counts as 0; otherwise CallStake could hand std::clamp an upper bound below
    // its lower one, which is undefined.
    const std::int32_t checks = std::max<std::int32_t>(purses_.at(seat).Checks, 0);
    return rules.limits ? std::min(checks, rules.plainLimit) : checks;
}

bool Table::CallTheTurn(Seat seat, const CallOrder& order) {
    return CallTheTurn(seat, order, CallStake(seat));
}

bool Table::CallTheTurn(Seat seat, const CallOrder& order, std::int32_t stake) {
    // Open also vouches for the seat index, so calls_[seat] below is in range, and for there being
    // no earlier call to overwrite.
    if (TurnCallAvailability(seat) != CallAvailability::Open || stake < 1 ||
        stake > MaxCallStake(seat)) {
        return false;
    }
    const std::vector<CallOrder> orders = PossibleTurnCalls();
    if (std::find(orders.begin(), orders.end(), order) == orders.end()) {
        return false;
    }
    // The odds are fixed here, so a later change of the house rules leaves a standing call as it
    // was made.
    calls_[seat] = {true, order, stake, callOdds(orders.size(), settings_.houseRules.catHopPayout)};
    board_.AppendLogLine(fillTemplate(TranslateText("Table", "%1 player calls %2"),
                                      {SeatColourName(seat), callText(order)}));
    AdjustChecks(seat, -stake);
    return true;
}

void Table::WithdrawCall(Seat seat) {
    TurnCall& call = calls_.at(seat);
    if (!call.standing) {
        return;
    }
    // Copied first because call refers to the entry that the next line resets.
    const std::int32_t stake = call.stake;
    call = {};
    board_.AppendLogLine(fillTemplate(TranslateText("Table", "%1 player withdraws the call"),
                                      {SeatColourName(seat)}));
    AdjustChecks(seat, stake);
}

// PlayTurn runs this after the spots are settled, so the call's result adds to the tallies they
// left.
void Table::settleCalls(Card player, Card banker) {
    if (std::none_of(calls_.begin(), calls_.end(), [](const TurnCall& c) { return c.standing; })) {
        return;
    }
    const Card hock = state_.Deck[kCardCount - 1];
    board_.AppendLogLine(fillTemplate(TranslateText("Table", "The hock is the %1 of %2"),
                                      {rankName(rankOf(hock)), suitName(hock)}));
    // Only ranks are compared; suits do not matter to a call.
    const CallOrder dealt{.player = rankOf(player), .banker = rankOf(banker), .hock = rankOf(hock)};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const TurnCall call = calls_[seat];
        if (!call.standing) {
            continue;
        }
        // The stake leaves the worth before the purse is paid, so the broke test sees it gone.
        calls_[seat] = {};
        const std::string seatName = SeatColourName(seat);
        if (call.order == dealt) {
            const std::int32_t winnings = saturate(std::int64_t{call.stake} * call.odds);
            tallies_[seat].won += winnings;
            board_.AppendLogLine(fillTemplate(TranslateText("Table", "%1 player's call wins %2"),
                                              {seatName, std::to_string(winnings)}));
            // The stake left the checks when the call was made, so it comes back with the
            // winnings: 20 staked at odds of 4 wins 80 and returns 100.
            AdjustChecks(seat, saturatingAdd(call.stake, winnings));
        } else {
            tallies_[seat].lost += call.stake;
            board_.AppendLogLine(fillTemplate(TranslateText("Table", "%1 player's call loses %2"),
                                              {seatName, std::to_string(call.stake)}));
            // The checks already lack the stake, so nothing more is taken; the call still lets
            // AdjustChecks see the lowered worth.
            AdjustChecks(seat, 0);
        }
    }
}

}  // namespace dd
