// SPDX-License-Identifier: MIT
// The odds of the next turn against fractions worked out by hand for small and full boxes.

#include "next_turn_odds.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <tuple>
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
    SpotOdds odds;  // win, lose, split, no action; decided, win if decided, edge per 100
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
     {F(1, 3), F(1, 3), F(0, 1), F(1, 3), F(2, 3), F(1, 2), F(0, 1)}},
    {"LastTurnHighCard",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     13,
     {F(1, 2), F(1, 2), F(0, 1), F(0, 1), F(1, 1), F(1, 2), F(0, 1)}},
    {"LastTurnAceAndKingBothLeft",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     26,
     {F(1, 3), F(1, 3), F(0, 1), F(1, 3), F(2, 3), F(1, 2), F(0, 1)}},
    {"LastTurnEvenWithOnlyOddCards",
     left({{Ace, 1}, {Five, 1}, {King, 1}}),
     52,
     {F(0, 1), F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(0, 1), F(0, 1)}},
    // A cat-hop, two Aces and a King: the Aces split a third of the time.
    {"CatHopAce",
     left({{Ace, 2}, {King, 1}}),
     0,
     {F(1, 3), F(1, 3), F(1, 3), F(0, 1), F(1, 1), F(1, 3), F(50, 3)}},
    {"CatHopKing",
     left({{Ace, 2}, {King, 1}}),
     12,
     {F(1, 3), F(1, 3), F(0, 1), F(1, 3), F(2, 3), F(1, 2), F(0, 1)}},
    {"CatHopOddCards",
     left({{Ace, 2}, {King, 1}}),
     53,
     {F(0, 1), F(0, 1), F(1, 3), F(2, 3), F(1, 3), F(0, 1), F(50, 1)}},
    // One rank left: every turn is a split of that rank.
    {"OneRankLeftKing",
     left({{King, 4}}),
     12,
     {F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(1, 1), F(0, 1), F(50, 1)}},
    {"OneRankLeftEven",
     left({{King, 4}}),
     52,
     {F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(1, 1), F(0, 1), F(50, 1)}},
    {"OneRankLeftOtherRank",
     left({{King, 4}}),
     0,
     {F(0, 1), F(0, 1), F(0, 1), F(1, 1), F(0, 1), F(0, 1), F(0, 1)}},
    // A full box: 52 x 51 = 2652 pairs.
    {"FullBoxAce",
     fullBox(),
     0,
     {F(16, 221), F(16, 221), F(1, 221), F(188, 221), F(33, 221), F(16, 33), F(50, 33)}},
    {"FullBoxHighCard",
     fullBox(),
     13,
     {F(8, 17), F(8, 17), F(1, 17), F(0, 1), F(1, 1), F(8, 17), F(50, 17)}},
    {"FullBoxEven",
     fullBox(),
     52,
     {F(56, 221), F(56, 221), F(1, 17), F(96, 221), F(125, 221), F(56, 125), F(26, 5)}},
    {"FullBoxAceAndKing",
     fullBox(),
     26,
     {F(88, 663), F(88, 663), F(2, 221), F(37, 51), F(14, 51), F(44, 91), F(150, 91)}},
    // Three Aces and two Fives left, 20 pairs: the Ace wins 3x2, loses 2x3 and splits 3x2.
    {"UnevenAce",
     left({{Ace, 3}, {Five, 2}}),
     0,
     {F(3, 10), F(3, 10), F(3, 10), F(1, 10), F(9, 10), F(1, 3), F(50, 3)}},
    {"UnevenHighCard",
     left({{Ace, 3}, {Five, 2}}),
     13,
     {F(3, 10), F(3, 10), F(2, 5), F(0, 1), F(1, 1), F(3, 10), F(20, 1)}},
    // Ace and Deuce both coming is no action: 3x1 + 1x3 of the 20 pairs.
    {"UnevenAceAndDeuce",
     left({{Ace, 3}, {Deuce, 1}, {Five, 1}}),
     14,
     {F(1, 5), F(1, 5), F(3, 10), F(3, 10), F(7, 10), F(2, 7), F(150, 7)}},
};

class NextTurnOddsTest : public ::testing::TestWithParam<OddsCase> {};

TEST_P(NextTurnOddsTest, MatchesTheHandWorkedFractions) {
    const OddsCase& c = GetParam();
    const SpotOdds odds = oddsOfNextTurn(c.left, CatHopPayout::TwoToOne).spots[c.spot];
    EXPECT_EQ(odds.win, c.odds.win);
    EXPECT_EQ(odds.lose, c.odds.lose);
    EXPECT_EQ(odds.split, c.odds.split);
    EXPECT_EQ(odds.noAction, c.odds.noAction);
    EXPECT_EQ(odds.decided, c.odds.decided);
    EXPECT_EQ(odds.winIfDecided, c.odds.winIfDecided);
    EXPECT_EQ(odds.edgePer100, c.odds.edgePer100);
}

INSTANTIATE_TEST_SUITE_P(Positions, NextTurnOddsTest, ::testing::ValuesIn(kOddsCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The box after a soda of an Eight: 51 cards, 2550 ordered pairs.
RankCounts afterAnEightSoda() {
    RankCounts left = fullBox();
    left[Eight] = 3;
    return left;
}

TEST(NextTurnOdds, PerDecidedBetTheAceCostsLessThanHighCard) {
    // The Ace: 4 x 47 wins, as many losses and 4 x 3 splits of 2550. High Card: 12 ranks
    // split 4 x 3 times and the Eight 3 x 2 times, 150 in all, and it is always decided.
    const NextTurnOdds odds = oddsOfNextTurn(afterAnEightSoda(), CatHopPayout::TwoToOne);
    EXPECT_EQ(odds.spots[Ace].decided, F(194, 1275));   // 388 of 2550
    EXPECT_EQ(odds.spots[Ace].edgePer100, F(150, 97));  // 1.55 per 100 decided
    EXPECT_EQ(odds.spots[13].decided, F(1, 1));
    EXPECT_EQ(odds.spots[13].edgePer100, F(50, 17));  // 2.94
    EXPECT_EQ(odds.spots[13].winIfDecided, F(8, 17));
}

struct BetCase {
    const char* name;
    SpotIndex spot;
    std::int32_t bet;
    bool coppered;
    BetMode mode;
    Fraction expected;  // checks, at the next turn from the box after an Eight soda
};

void PrintTo(const BetCase& c, std::ostream* os) {
    *os << c.name;
}

// A split of b takes b - b div 2: 3 of 5, 1 of 1, 2 of 4; High Card splits 1/17 of the time.
const BetCase kBetCases[] = {
    {"HighCardOfFive", 13, 5, false, BetMode::Collect, F(-3, 17)},
    {"HighCardOfOne", 13, 1, false, BetMode::Collect, F(-1, 17)},
    {"HighCardOfFour", 13, 4, false, BetMode::Collect, F(-2, 17)},
    {"CopperedHighCardOfFiveUnderMaintain", 13, 5, true, BetMode::Maintain, F(-3, 17)},
    // The Ace splits 12 times in 2550 and costs 2 of 3 each time.
    {"AceOfThreeUnderParlee", Ace, 3, false, BetMode::Parlee, F(-4, 425)},  // -24 / 2550
    {"NoBet", Ace, 0, false, BetMode::Collect, F(0, 1)},
};

class ExpectedResultTest : public ::testing::TestWithParam<BetCase> {};

TEST_P(ExpectedResultTest, SettlesTheActualBetAsTheTableDoes) {
    const BetCase& c = GetParam();
    const NextTurnOdds odds = oddsOfNextTurn(afterAnEightSoda(), CatHopPayout::TwoToOne);
    EXPECT_EQ(expectedResult(odds.spots[c.spot], c.bet, c.coppered, c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bets, ExpectedResultTest, ::testing::ValuesIn(kBetCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(NextTurnOdds, EveryCardLeftIsAsLikelyToBeTheHock) {
    const NextTurnOdds catHop = oddsOfNextTurn(left({{Ace, 2}, {King, 1}}), CatHopPayout::TwoToOne);
    EXPECT_EQ(catHop.hock[Ace], F(2, 3));
    EXPECT_EQ(catHop.hock[King], F(1, 3));
    EXPECT_EQ(catHop.hock[Five], F(0, 1));
    const NextTurnOdds early = oddsOfNextTurn(afterAnEightSoda(), CatHopPayout::TwoToOne);
    EXPECT_EQ(early.hock[Eight], F(1, 17));
    EXPECT_EQ(early.hock[Queen], F(4, 51));
    // After the last turn the hock is the one card left.
    EXPECT_EQ(oddsOfNextTurn(left({{Queen, 1}}), CatHopPayout::TwoToOne).hock[Queen], F(1, 1));
}

TEST(NextTurnOdds, TheFourOutcomesOfEverySpotAddUpToCertainty) {
    const NextTurnOdds odds =
        oddsOfNextTurn(left({{Ace, 3}, {Six, 2}, {Ten, 4}, {King, 1}}), CatHopPayout::TwoToOne);
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const SpotOdds& s = odds.spots[spot];
        // Denominators divide 10 x 9 = 90 pairs.
        const auto in90 = [](const Fraction& f) { return f.numerator * 90 / f.denominator; };
        EXPECT_EQ(in90(s.win) + in90(s.lose) + in90(s.split) + in90(s.noAction), 90) << spot;
    }
}

TEST(NextTurnOdds, ThreeRanksLeftGiveSixCallsAtOneInSix) {
    const NextTurnOdds odds =
        oddsOfNextTurn(left({{Ace, 1}, {Five, 1}, {King, 1}}), CatHopPayout::OneToOne);
    ASSERT_EQ(odds.calls.size(), 6U);
    EXPECT_EQ(odds.calls.front().order, (CallOrder{Ace, Five, King}));
    EXPECT_EQ(odds.calls.back().order, (CallOrder{King, Five, Ace}));
    for (const CallChance& call : odds.calls) {
        EXPECT_EQ(call.chance, F(1, 6));
        EXPECT_EQ(call.odds, 4);
        EXPECT_EQ(call.per100, F(-50, 3));  // (4 x 100 - 5 x 100) / 6
    }
    // A stake of 5 wins 20 once in six and loses 5 five times.
    EXPECT_EQ(expectedResultOfCall(odds.calls.front(), 5, 4), F(-5, 6));
}

TEST(NextTurnOdds, ACatHopGivesThreeCallsAtOneInThreePaidAsTheHouseSays) {
    // Two to one is a fair bet at one in three: (200 - 2 x 100) / 3; one to one is not.
    for (const auto& [payout, odds, per100] : {std::tuple{CatHopPayout::TwoToOne, 2, F(0, 1)},
                                               {CatHopPayout::OneToOne, 1, F(-100, 3)}}) {
        const NextTurnOdds next = oddsOfNextTurn(left({{Ace, 2}, {King, 1}}), payout);
        ASSERT_EQ(next.calls.size(), 3U);
        EXPECT_EQ(next.calls[0].order, (CallOrder{Ace, Ace, King}));
        EXPECT_EQ(next.calls[1].order, (CallOrder{Ace, King, Ace}));
        EXPECT_EQ(next.calls[2].order, (CallOrder{King, Ace, Ace}));
        for (const CallChance& call : next.calls) {
            EXPECT_EQ(call.chance, F(1, 3));
            EXPECT_EQ(call.odds, odds);
            EXPECT_EQ(call.per100, per100);
        }
    }
}

TEST(NextTurnOdds, NoCallWhenTheOrderIsCertainOrMoreThanThreeCardsAreLeft) {
    constexpr CatHopPayout kPayout = CatHopPayout::TwoToOne;
    EXPECT_TRUE(oddsOfNextTurn(left({{King, 3}}), kPayout).calls.empty());
    EXPECT_TRUE(oddsOfNextTurn(left({{Ace, 2}, {King, 2}}), kPayout).calls.empty());
    EXPECT_TRUE(oddsOfNextTurn(fullBox(), kPayout).calls.empty());
}

TEST(NextTurnOdds, TheHockAloneLeavesNoTurn) {
    const NextTurnOdds odds = oddsOfNextTurn(left({{Queen, 1}}), CatHopPayout::TwoToOne);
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
