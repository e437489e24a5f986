// SPDX-License-Identifier: MIT
// Counting the next turn's ordered pairs of cards by the outcome they give each spot.

#include "next_turn_odds.h"

#include "betting_layout.h"
#include "settlement_rules.h"

#include <cstddef>
#include <numeric>

namespace dd {
namespace {

constexpr std::int64_t kStake = 100;
// A split of an even stake leaves half of it.
constexpr std::int64_t kSplitCost = kStake - kStake / 2;

// Judges the spot as if the bet were not coppered; expectedResult deals with the copper. The even
// and odd case leaves the switch for the final return, so every path returns a value.
SpotOutcome plainOutcome(SpotIndex spot, Rank player, Rank banker) {
    switch (familyOf(spot)) {
        case SpotFamily::SingleRank:
            return decideSingleRank(spot, player, banker);
        case SpotFamily::HighCard:
            return decideHighCard(player, banker);
        case SpotFamily::RankPair:
            return decideRankPair(rankPairOf(spot), player, banker);
        case SpotFamily::EvenOdd:
            break;
    }
    return decideEvenOdd(backsEvenCards(spot), player, banker);
}

// The plain outcome of every spot for every player's and banker's rank, worked out once.
using OutcomeTable =
    std::array<std::array<std::array<SpotOutcome, kRankCount>, kRankCount>, kSpotCount>;

// Filled on the first call and shared afterwards; C++ makes the initialisation of a local static
// happen once even with several threads. It holds 54 * 13 * 13 = 9126 outcomes.
const OutcomeTable& outcomeTable() {
    static const OutcomeTable table = [] {
        OutcomeTable outcomes{};
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            for (int player = 0; player < kRankCount; ++player) {
                for (int banker = 0; banker < kRankCount; ++banker) {
                    outcomes[spot][player][banker] = plainOutcome(spot, player, banker);
                }
            }
        }
        return outcomes;
    }();
    return table;
}

// Ordered pairs of cards with this player's rank and banker's rank.
using PairCounts = std::array<std::array<std::int64_t, kRankCount>, kRankCount>;

PairCounts countPairs(const RankCounts& left) {
    PairCounts pairs{};
    for (int player = 0; player < kRankCount; ++player) {
        for (int banker = 0; banker < kRankCount; ++banker) {
            // A card cannot be drawn twice, so a pair of one rank has one card fewer for the
            // banker: 3 left give 3 * 2 = 6 pairs. With none left this is -1, which the next line
            // raises to 0.
            const std::int64_t second = player == banker ? left[banker] - 1 : left[banker];
            pairs[player][banker] = std::int64_t{left[player]} * std::max<std::int64_t>(second, 0);
        }
    }
    return pairs;
}

SpotOdds oddsOfSpot(SpotIndex spot, const PairCounts& pairs, std::int64_t total) {
    const auto& outcomes = outcomeTable()[spot];
    std::array<std::int64_t, 4> byOutcome{};  // indexed by SpotOutcome
    for (int player = 0; player < kRankCount; ++player) {
        for (int banker = 0; banker < kRankCount; ++banker) {
            byOutcome[static_cast<std::size_t>(outcomes[player][banker])] += pairs[player][banker];
        }
    }
    const std::int64_t win = byOutcome[static_cast<std::size_t>(SpotOutcome::Win)];
    const std::int64_t lose = byOutcome[static_cast<std::size_t>(SpotOutcome::Lose)];
    const std::int64_t split = byOutcome[static_cast<std::size_t>(SpotOutcome::Split)];
    const std::int64_t decided = win + lose + split;
    // Every pair without a decision falls under noAction. The edge counts from the bank's side and
    // over decided turns only: 8 wins, 10 losses and 2 splits give (100 * 2 + 50 * 2) / 20 = 15
    // per 100 staked.
    return {.win = makeFraction(win, total),
            .lose = makeFraction(lose, total),
            .split = makeFraction(split, total),
            .noAction = makeFraction(total - decided, total),
            .decided = makeFraction(decided, total),
            .winIfDecided = decided == 0 ? Fraction{} : makeFraction(win, decided),
            .edgePer100 = decided == 0
                              ? Fraction{}
                              : makeFraction(kStake * (lose - win) + kSplitCost * split, decided)};
}

std::vector<CallChance> oddsOfCalls(const RankCounts& left, CatHopPayout catHop) {
    const std::vector<CallOrder> orders = possibleCalls(left);
    if (orders.size() < 2) {
        return {};  // a certain order is no call
    }
    const auto count = static_cast<std::int64_t>(orders.size());
    const std::int32_t odds = callOdds(orders.size(), catHop);
    std::vector<CallChance> calls;
    calls.reserve(orders.size());
    for (const CallOrder& order : orders) {
        // Each order is equally likely.
        CallChance call{order, makeFraction(1, count), odds, {}};
        // per100 can be filled in afterwards because expectedResultOfCall reads only the chance
        // from the call.
        call.per100 = expectedResultOfCall(call, kStake, odds);
        calls.push_back(call);
    }
    return calls;
}

// What an outcome does to the worth: the new amount on the spot and the payment, less the bet.
std::int64_t worthChange(SpotOutcome outcome, BetMode mode, std::int32_t bet) {
    // A bet of 10 that ends with nothing on the spot and nothing paid changes the worth by -10.
    const SpotSettlement settled = settlementFor(outcome, mode, bet);
    return std::int64_t{settled.newAmount} + settled.paid - bet;
}

}  // namespace

// Keeps the sign in the numerator and reduces to lowest terms: 6 over -8 becomes -3 over 4. The
// divisor is 0 only if both numbers are, and then a default Fraction is returned instead of
// dividing.
Fraction makeFraction(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t divisor = std::gcd(numerator, denominator);
    return divisor == 0 ? Fraction{} : Fraction{numerator / divisor, denominator / divisor};
}

double toDouble(const Fraction& fraction) {
    return static_cast<double>(fraction.numerator) / static_cast<double>(fraction.denominator);
}

// Reducing after each sum keeps the products small: 1/6 + 1/4 is 10/24 and is stored as 5/12.
Fraction operator+(const Fraction& a, const Fraction& b) {
    return makeFraction(a.numerator * b.denominator + b.numerator * a.denominator,
                        a.denominator * b.denominator);
}

Fraction operator*(std::int64_t factor, const Fraction& fraction) {
    return makeFraction(factor * fraction.numerator, fraction.denominator);
}

Fraction expectedResult(const SpotOdds& odds, std::int32_t bet, bool coppered, BetMode mode) {
    if (bet <= 0) {
        return {};
    }
    // A copper turns the bet round, so the chances of winning and losing trade places while a
    // split stays the same. Turns without action change nothing and are left out of the sum.
    const Fraction& wins = coppered ? odds.lose : odds.win;
    const Fraction& loses = coppered ? odds.win : odds.lose;
    return worthChange(SpotOutcome::Win, mode, bet) * wins +
           worthChange(SpotOutcome::Lose, mode, bet) * loses +
           worthChange(SpotOutcome::Split, mode, bet) * odds.split;
}

// A right call wins the stake times the odds, a wrong one loses the stake. At a chance of 1/3 and
// odds of 2, a stake of 100 gives 200/3 - 200/3 = 0.
Fraction expectedResultOfCall(const CallChance& call, std::int32_t stake, std::int32_t odds) {
    const Fraction missed =
        makeFraction(call.chance.denominator - call.chance.numerator, call.chance.denominator);
    return (std::int64_t{stake} * odds) * call.chance + (-std::int64_t{stake}) * missed;
}

NextTurnOdds oddsOfNextTurn(const RankCounts& cardsLeft, CatHopPayout catHop) {
    NextTurnOdds odds;
    odds.cardsLeft = std::accumulate(cardsLeft.begin(), cardsLeft.end(), 0);
    odds.turnLeft = odds.cardsLeft >= 2;
    if (odds.cardsLeft > 0) {
        // The hock is the last card of the deck, and every card not yet shown may be it.
        for (int rank = 0; rank < kRankCount; ++rank) {
            odds.hock[rank] = makeFraction(cardsLeft[rank], odds.cardsLeft);
        }
    }
    // Leaves before the pairs are counted: with a single card the total below would be 1 * 0, and
    // the spot chances would have a zero denominator.
    if (!odds.turnLeft) {
        return odds;
    }
    const PairCounts pairs = countPairs(cardsLeft);
    // Equals the sum of all entries in pairs, which makes it the common denominator: 10 cards left
    // give 10 * 9 = 90 ordered pairs.
    const std::int64_t total = std::int64_t{odds.cardsLeft} * (odds.cardsLeft - 1);
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        odds.spots[spot] = oddsOfSpot(spot, pairs, total);
    }
    odds.calls = oddsOfCalls(cardsLeft, catHop);
    return odds;
}

}  // namespace dd
