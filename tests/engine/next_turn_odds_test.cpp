// SPDX-License-Identifier: MIT
// The odds of the next turn against fractions worked out by hand for small and full boxes.

#include "next_turn_odds.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>

namespace dd {

void PrintTo(const Fraction& f, std::ostream* os) {
    *os << f.numerator << "/" << f.denominator;
}

namespace test {
namespace {

enum : Rank { Ace, Deuce, Trey, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

constexpr Fraction F(std::int64_t numerator, std::int64_t denominator) {
    return {numerator, denominator};
}

RankCounts left(std::initializer_list<std::pair<Rank, int>> cards) {
    RankCounts left{};
    for (const auto& [rank, count] : cards) {
        left[rank] = static_cast<std::uint8_t>(count);
    }
    return left;
}

RankCounts fullBox() {
    RankCounts left{};
    left.fill(4);
    return left;
}

struct OddsCase {
    const char* name;
    RankCounts left;
    SpotIndex spot;
    SpotOdds odds;  // win, lose, split, no action, plain and coppered per 100
};

void PrintTo(const OddsCase& c, std::ostream* os) {
    *os << c.name;
}

// Worked by hand: n cards give n(n-1) ordered pairs of player's and banker's card.
const OddsCase kOddsCases[] = {
    // The last turn, Ace, Five and King left: six pairs.
    {"LastTurnAce",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     0,
     {F(1, 3), F(1, 3), F(0, 1), F(1, 3), F(0, 1), F(0, 1)}},
    {"LastTurnHighCard",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     13,
     {F(1, 2), F(1, 2), F(0, 1), F(0, 1), F(0, 1), F(0, 1)}},
    {"LastTurnAceAndKingBothLeft",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     26,
     {F(1, 3), F(1, 3), F(0, 1), F(1, 3), F(0, 1), F(0, 1)}},
    {"LastTurnEvenWithOnlyOddCards",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     52,
     {F(0, 1), F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(0, 1)}},
    // A cat-hop, two Aces and a King: the Aces split a third of the time.
    {"CatHopAce",
     left({{Ace, 2}, {King, 1}}),
     0,
     {F(1, 3), F(1, 3), F(1, 3), F(0, 1), F(-50, 3), F(-50, 3)}},
    {"CatHopKing",
     left({{Ace, 2}, {King, 1}}),
     12,
     {F(1, 3), F(1, 3), F(0, 1), F(1, 3), F(0, 1), F(0, 1)}},
    {"CatHopOddCards",
     left({{Ace, 2}, {King, 1}}),
     53,
     {F(0, 1), F(0, 1), F(1, 3), F(2, 3), F(-50, 3), F(-50, 3)}},
    // One rank left: every turn is a split of that rank.
    {"OneRankLeftKing",
     left({{King, 4}}),
     12,
     {F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(-50, 1), F(-50, 1)}},
    {"OneRankLeftEven",
     left({{King, 4}}),
     52,
     {F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(-50, 1), F(-50, 1)}},
    {"OneRankLeftOtherRank",
     left({{King, 4}}),
     0,
     {F(0, 1), F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(0, 1)}},
    // A full box: 52 x 51 = 2652 pairs.
    {"FullBoxAce",
     fullBox(),
     0,
     {F(16, 221), F(16, 221), F(1, 221), F(188, 221), F(-50, 221), F(-50, 221)}},
    {"FullBoxHighCard",
     fullBox(),
     13,
     {F(8, 17), F(8, 17), F(1, 17), F(0, 1), F(-50, 17), F(-50, 17)}},
    {"FullBoxEven",
     fullBox(),
     52,
     {F(56, 221), F(56, 221), F(1, 17), F(96, 221), F(-50, 17), F(-50, 17)}},
    {"FullBoxAceAndKing",
     fullBox(),
     26,
     {F(88, 663), F(88, 663), F(2, 221), F(37, 51), F(-100, 221), F(-100, 221)}},
    // Three Aces and two Fives left, 20 pairs: the Ace wins 3x2, loses 2x3 and splits 3x2.
    {"UnevenAce",
     left({{Ace, 3}, {Five, 2}}),
     0,
     {F(3, 10), F(3, 10), F(3, 10), F(1, 10), F(-15, 1), F(-15, 1)}},
    {"UnevenHighCard",
     left({{Ace, 3}, {Five, 2}}),
     13,
     {F(3, 10), F(3, 10), F(2, 5), F(0, 1), F(-20, 1), F(-20, 1)}},
    // Ace and Deuce both coming is no action: 3x1 + 1x3 of the 20 pairs.
    {"UnevenAceAndDeuce",
     left({{Ace, 3}, {Deuce, 1}, {Five, 1}}),
     14,
     {F(1, 5), F(1, 5), F(3, 10), F(3, 10), F(-15, 1), F(-15, 1)}},
};

class NextTurnOddsTest : public ::testing::TestWithParam<OddsCase> {};

TEST_P(NextTurnOddsTest, MatchesTheHandWorkedFractions) {
    const OddsCase& c = GetParam();
    const SpotOdds odds = oddsOfNextTurn(c.left).spots[c.spot];
    EXPECT_EQ(odds.win, c.odds.win);
    EXPECT_EQ(odds.lose, c.odds.lose);
    EXPECT_EQ(odds.split, c.odds.split);
    EXPECT_EQ(odds.noAction, c.odds.noAction);
    EXPECT_EQ(odds.plainPer100, c.odds.plainPer100);
    EXPECT_EQ(odds.copperedPer100, c.odds.copperedPer100);
}

INSTANTIATE_TEST_SUITE_P(Positions, NextTurnOddsTest, ::testing::ValuesIn(kOddsCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(NextTurnOdds, TheFourOutcomesOfEverySpotAddUpToCertainty) {
    const NextTurnOdds odds = oddsOfNextTurn(left({{Ace, 3}, {Six, 2}, {Ten, 4}, {King, 1}}));
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const SpotOdds& s = odds.spots[spot];
        // Denominators divide 10 x 9 = 90 pairs.
        const auto in90 = [](const Fraction& f) { return f.numerator * 90 / f.denominator; };
        EXPECT_EQ(in90(s.win) + in90(s.lose) + in90(s.split) + in90(s.noAction), 90) << spot;
    }
}

TEST(NextTurnOdds, ThreeRanksLeftGiveSixCallsAtOneInSix) {
    const NextTurnOdds odds = oddsOfNextTurn(left({{Ace, 1}, {Five, 1}, {King, 1}}));
    ASSERT_EQ(odds.calls.size(), 6U);
    EXPECT_EQ(odds.calls.front().order, (CallOrder{Ace, Five, King}));
    EXPECT_EQ(odds.calls.back().order, (CallOrder{King, Five, Ace}));
    for (const CallChance& call : odds.calls) {
        EXPECT_EQ(call.chance, F(1, 6));
        EXPECT_EQ(call.per100, F(-50, 3));  // (4 x 100 - 5 x 100) / 6
    }
}

TEST(NextTurnOdds, ACatHopGivesThreeCallsAtOneInThree) {
    const NextTurnOdds odds = oddsOfNextTurn(left({{Ace, 2}, {King, 1}}));
    ASSERT_EQ(odds.calls.size(), 3U);
    EXPECT_EQ(odds.calls[0].order, (CallOrder{Ace, Ace, King}));
    EXPECT_EQ(odds.calls[1].order, (CallOrder{Ace, King, Ace}));
    EXPECT_EQ(odds.calls[2].order, (CallOrder{King, Ace, Ace}));
    for (const CallChance& call : odds.calls) {
        EXPECT_EQ(call.chance, F(1, 3));
        EXPECT_EQ(call.per100, F(-100, 3));  // (100 - 2 x 100) / 3
    }
}

TEST(NextTurnOdds, NoCallWhenTheOrderIsCertainOrMoreThanThreeCardsAreLeft) {
    EXPECT_TRUE(oddsOfNextTurn(left({{King, 3}})).calls.empty());
    EXPECT_TRUE(oddsOfNextTurn(left({{Ace, 2}, {King, 2}})).calls.empty());
    EXPECT_TRUE(oddsOfNextTurn(fullBox()).calls.empty());
}

TEST(NextTurnOdds, TheHockAloneLeavesNoTurn) {
    const NextTurnOdds odds = oddsOfNextTurn(left({{Queen, 1}}));
    EXPECT_EQ(odds.cardsLeft, 1);
    EXPECT_FALSE(odds.turnLeft);
    EXPECT_TRUE(odds.calls.empty());
}

TEST(Fraction, IsKeptInLowestTermsWithAPositiveDenominator) {
    EXPECT_EQ(makeFraction(12, 2652), F(1, 221));
    EXPECT_EQ(makeFraction(3, -6), F(-1, 2));
    EXPECT_EQ(makeFraction(0, 90), F(0, 1));
    EXPECT_DOUBLE_EQ(toDouble(F(-50, 3)), -50.0 / 3.0);
}

}  // namespace
}  // namespace test
}  // namespace dd
