// SPDX-License-Identifier: MIT
// The possible orders of the last three cards and what a right call pays.

#include "turn_call.h"

#include "translatable.h"

#include <algorithm>
#include <array>

namespace dd {
namespace {

// Works from counts of cards by rank: cardsLeft turns the cards shown into the cards left,
// possibleCalls lists the distinct orders of the last three, and callOdds prices a call by the
// number of those orders alone. The name tables hold untranslated texts, which are translated each
// time a name is asked for.
constexpr int kCardsPerRank = 4;
constexpr std::size_t kCardsCalled = 3;
constexpr std::size_t kOrdersOfThreeRanks = 6;
// Two cards alike halve the six orders to three.
constexpr std::size_t kOrdersOfACatHop = 3;

constexpr std::array<const char*, kRankCount> kRankNames = {
    Translatable("Table", "Ace"),   Translatable("Table", "Deuce"), Translatable("Table", "Trey"),
    Translatable("Table", "Four"),  Translatable("Table", "Five"),  Translatable("Table", "Six"),
    Translatable("Table", "Seven"), Translatable("Table", "Eight"), Translatable("Table", "Nine"),
    Translatable("Table", "Ten"),   Translatable("Table", "Jack"),  Translatable("Table", "Queen"),
    Translatable("Table", "King")};
// Indexed by card / 13: card 27 gives 2, Hearts.
constexpr std::array<const char*, 4> kSuitNames = {
    Translatable("Table", "Spades"), Translatable("Table", "Clubs"),
    Translatable("Table", "Hearts"), Translatable("Table", "Diamonds")};

}  // namespace

RankCounts cardsLeft(const RankCounts& caseCounts) {
    RankCounts left{};
    for (int rank = 0; rank < kRankCount; ++rank) {
        // Without the cap a count of 5 would give -1, which wraps to 255 in the unsigned byte.
        left[rank] = static_cast<std::uint8_t>(kCardsPerRank - std::min<int>(caseCounts[rank], 4));
    }
    return left;
}

std::vector<CallOrder> possibleCalls(const RankCounts& cardsLeft) {
    std::vector<Rank> ranks;
    for (int rank = 0; rank < kRankCount; ++rank) {
        // Adds one copy per card left, in rising rank order; next_permutation needs that sorted
        // start to reach every order.
        ranks.insert(ranks.end(), cardsLeft[rank], rank);
    }
    if (ranks.size() != kCardsCalled) {
        return {};
    }
    std::vector<CallOrder> orders;
    // Equal ranks are not swapped for each other, so 0, 0, 4 gives three orders and three of one
    // rank gives one.
    do {
        orders.push_back({.player = ranks[0], .banker = ranks[1], .hock = ranks[2]});
    } while (std::next_permutation(ranks.begin(), ranks.end()));
    return orders;
}

std::int32_t callOdds(std::size_t possibleOrders, CatHopPayout catHop) {
    switch (possibleOrders) {
        case kOrdersOfThreeRanks:
            return 4;
        case kOrdersOfACatHop:
            return catHop == CatHopPayout::TwoToOne ? 2 : 1;
        // One order is certain and none means no call is possible; both pay nothing.
        default:
            return 0;
    }
}

std::string rankName(Rank rank) {
    return TranslateText("Table", kRankNames.at(static_cast<std::size_t>(rank)));
}

std::string suitName(Card card) {
    return TranslateText("Table", kSuitNames.at(card / kRankCount));
}

std::string callText(const CallOrder& order) {
    return rankName(order.player) + ", " + rankName(order.banker) + ", " + rankName(order.hock);
}

}  // namespace dd
