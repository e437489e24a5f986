// SPDX-License-Identifier: MIT
// Calling the turn: naming the order of the last three cards of a deal before its last turn.
#pragma once

#include "house_rules.h"
#include "types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dd {

// The last three cards in the order this table draws them: the player's card and the banker's
// card of the last turn, then the hock, which stays in the box.
struct CallOrder {
    Rank player = 0;
    Rank banker = 0;
    Rank hock = 0;
    friend bool operator==(const CallOrder&, const CallOrder&) = default;
};

// A seat's call while it stands, with the checks it took from the purse.
struct TurnCall {
    bool standing = false;
    CallOrder order;
    std::int32_t stake = 0;
    std::int32_t odds = 0;  // what a right call wins per check staked, fixed when it is made
};

// Whether the current seat may call the turn now, and why not.
enum class CallAvailability {
    NotNow,        // not exactly three cards in the box, or the seat is not seated
    OrderCertain,  // the three cards are of one rank
    NoChecks,      // nothing in hand to stake
    Open,          // the seat may call
    Called,        // the seat's call stands
};

// Cards of each rank not yet shown in the deal.
RankCounts cardsLeft(const RankCounts& caseCounts);

// Every distinct order of the three cards left, ordered by player, banker, hock; empty unless
// exactly three cards are left.
std::vector<CallOrder> possibleCalls(const RankCounts& cardsLeft);

// What a right call wins per check staked: four to one for three ranks, the house's payout for
// a cat-hop (two of one rank), nothing when the order is certain.
std::int32_t callOdds(std::size_t possibleOrders, CatHopPayout catHop);

// In the current language; in English:
std::string rankName(Rank rank);               // "Ace" .. "King"
std::string suitName(Card card);               // "spades", "clubs", "hearts", "diamonds"
std::string callText(const CallOrder& order);  // "Ace, Five, King"

}  // namespace dd
