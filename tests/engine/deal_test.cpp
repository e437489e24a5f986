// SPDX-License-Identifier: MIT
// The deal: golden shuffles, the soda, turn positions and counts, the deal's end and new games.

#include "table_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The deck after one shuffle of the start order with seed 4242, then after a second with 777.
constexpr std::array<Card, kCardCount> kDeckAfterSeed4242 = {
    35, 14, 49, 8,  50, 34, 41, 22, 37, 38, 43, 26, 31, 15, 9,  24, 11, 12,
    0,  42, 5,  19, 27, 47, 23, 28, 25, 18, 29, 39, 36, 13, 33, 7,  17, 46,
    40, 30, 16, 21, 4,  48, 32, 44, 3,  6,  10, 1,  20, 45, 2,  51};
constexpr std::array<Card, kCardCount> kDeckAfterSeeds4242Then777 = {
    38, 1,  24, 17, 26, 15, 50, 19, 51, 8,  34, 43, 36, 18, 7,  14, 11, 42,
    25, 12, 9,  46, 30, 32, 3,  41, 39, 29, 48, 37, 45, 35, 5,  33, 2,  0,
    27, 20, 4,  31, 13, 49, 40, 23, 28, 10, 6,  44, 21, 16, 47, 22};

std::string CaseKeeperCall(const RankCounts& counts) {
    std::string call = "DrawCaseKeeper";
    for (const auto count : counts) {
        call += " " + std::to_string(count);
    }
    return call;
}

void ExpectDealInvariants(const TableState& state) {
    EXPECT_EQ(state.DeckPosition % 2, 0);
    EXPECT_GE(state.DeckPosition, 0);
    EXPECT_LE(state.DeckPosition, 50);
    RankCounts shown{};
    for (int i = 0; i <= state.DeckPosition; ++i) {
        ++shown[RankOf(state.Deck[i])];
    }
    EXPECT_EQ(state.CaseCounts, shown);
}

bool IsPermutation(const std::array<Card, kCardCount>& deck) {
    return std::is_permutation(deck.begin(), deck.end(), OrderedDeck().begin());
}

TEST_F(TableTest, DeckHoldsTheStartOrderUntilTheFirstShuffle) {
    EXPECT_EQ(table.state.Deck, OrderedDeck());
    EXPECT_EQ(table.state.DeckPosition, 0);
    EXPECT_TRUE(table.state.PlacingMode);
    EXPECT_FALSE(table.state.ClearLogOnBet);
}

TEST_F(TableTest, ShuffleOfTheStartOrderMatchesTheGoldenDeck) {
    table.ShuffleDeck();
    EXPECT_THAT(table.state.Deck, ElementsAreArray(kDeckAfterSeed4242));
}

TEST(TableShuffle, EachShuffleReseedsAndStartsFromThePreviousOrder) {
    RecordingBoard board;
    GameSettings settings;
    std::vector<std::uint32_t> seeds = {4242, 777};
    std::size_t drawn = 0;
    Table table{board, settings, [&] { return seeds.at(drawn++); }};
    table.ShuffleDeck();
    table.ShuffleDeck();
    EXPECT_EQ(drawn, 2u);
    EXPECT_THAT(table.state.Deck, ElementsAreArray(kDeckAfterSeeds4242Then777));
}

TEST(TableShuffle, DeckStaysAPermutationOverManyShuffles) {
    RecordingBoard board;
    GameSettings settings;
    std::uint32_t seed = 0;
    Table table{board, settings, [&] { return seed++; }};
    for (int i = 0; i < 500; ++i) {
        table.ShuffleDeck();
        ASSERT_TRUE(IsPermutation(table.state.Deck)) << "after shuffle " << i;
    }
    EXPECT_NE(table.state.Deck, OrderedDeck());
}

TEST(TableShuffle, TimeOfDaySeedCountsHundredthsSinceMidnight) {
    EXPECT_LT(TimeOfDaySeed(), 24u * 60 * 60 * 100);
}

TEST_F(TableTest, StartDealShowsTheSodaCountsItAndClearsTheLog) {
    board.AppendLogLine("old line");
    board.forget();
    table.state.ClearLogOnBet = true;
    table.state.CurrentSeat = 4;
    table.state.PlacingMode = false;

    table.StartDeal();

    RankCounts expected{};
    expected[RankOf(35)] = 1;
    EXPECT_THAT(board.calls(),
                ElementsAre("ShowSodaCard 35", CaseKeeperCall(expected), "ClearLog"));
    EXPECT_EQ(table.state.DeckPosition, 0);
    EXPECT_EQ(table.state.CaseCounts, expected);
    EXPECT_THAT(board.log(), IsEmpty());
    EXPECT_TRUE(table.state.ClearLogOnBet);
    EXPECT_EQ(table.state.CurrentSeat, 4);
    EXPECT_FALSE(table.state.PlacingMode);
}

TEST_F(TableTest, TwentyFiveTurnsShowTheDeckInPairsAndNeverTheLastCard) {
    table.StartDeal();
    for (int turn = 1; turn <= 25; ++turn) {
        board.forget();
        table.PlayTurn();
        const auto& deck = table.state.Deck;
        ASSERT_EQ(board.calls().front(), "ShowTurnCards " + std::to_string(deck[2 * turn - 1]) +
                                             " " + std::to_string(deck[2 * turn]));
        EXPECT_EQ(table.state.DeckPosition, 2 * turn);
        ExpectDealInvariants(table.state);
    }
    const auto& counts = table.state.CaseCounts;
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 51);
    EXPECT_EQ(counts[RankOf(table.state.Deck[51])], 3);
}

TEST_F(TableTest, TurnRequestsComeInOrderAndSettleOnlySeatedSeats) {
    SeatOnly({0, 2});
    table.StartDeal();
    StackNextTurn(13, 26);  // Ace of clubs, Ace of hearts: one rank twice
    board.forget();

    table.PlayTurn();

    RankCounts counts = table.state.CaseCounts;
    EXPECT_EQ(counts[0], 2 + (RankOf(table.state.Deck[0]) == 0 ? 1 : 0));
    EXPECT_THAT(
        board.calls(),
        ElementsAre("ShowTurnCards 13 26", CaseKeeperCall(counts), "ClearLog",
                    "AppendLogLine Tin player starts 100", "AppendLogLine Tin player ends 100",
                    "UpdateLogScrollBar", "AppendLogLine Grape player starts 100",
                    "AppendLogLine Grape player ends 100", "UpdateLogScrollBar", "RedrawAllSpots"));
    EXPECT_TRUE(table.state.ClearLogOnBet);
    EXPECT_EQ(table.purses[0].Checks, 100);
}

TEST_F(TableTest, TheTwentySixthTurnDealsAnewWithoutSettling) {
    table.StartDeal();
    for (int turn = 0; turn < 25; ++turn) {
        table.PlayTurn();
    }
    table.ledger.Bets[0][5] = 30;
    table.ledger.Coppered[0][5] = true;
    const BetsLedger before = table.ledger;
    board.forget();

    table.PlayTurn();

    const Card soda = table.state.Deck[0];
    RankCounts counts{};
    counts[RankOf(soda)] = 1;
    EXPECT_THAT(board.calls(), ElementsAre("ShowSodaCard " + std::to_string(soda),
                                           CaseKeeperCall(counts), "ClearLog"));
    EXPECT_EQ(table.state.DeckPosition, 0);
    EXPECT_EQ(table.state.CaseCounts, counts);
    EXPECT_EQ(table.ledger.Bets, before.Bets);
    EXPECT_EQ(table.ledger.Coppered, before.Coppered);
    EXPECT_THAT(board.log(), IsEmpty());
    EXPECT_EQ(table.purses[0].Checks, 100);
}

TEST_F(TableTest, NewGameClearsTheLayoutAndGivesEverySeatAFreshStack) {
    SeatOnly({0});
    table.purses[0] = {250, -100};
    table.purses[6] = {-40, -700};
    table.ledger.Bets[3][12] = 50;
    table.ledger.Coppered[3][12] = true;
    settings.gameCount = 9;

    table.NewGame();

    EXPECT_EQ(table.purses[0].Checks, 100);
    EXPECT_EQ(table.purses[0].Balance, -200);
    EXPECT_EQ(table.purses[6].Checks, 100);
    EXPECT_EQ(table.purses[6].Balance, -800);
    EXPECT_EQ(table.ledger.Bets[3][12], 0);
    EXPECT_FALSE(table.ledger.Coppered[3][12]);
    EXPECT_EQ(settings.gameCount, 10);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(table.ChecksLabel(seat), "100");
        EXPECT_EQ(board.checksLabel(seat), "100");
    }
    // The layout is cleared, then the stacks are handed out, then the deal starts.
    const auto& calls = board.calls();
    const auto firstLabel = std::find(calls.begin(), calls.end(), "SetChecksLabel 0 100");
    EXPECT_EQ(*(firstLabel - 1), "UpdatePullItems");
    EXPECT_EQ(*(firstLabel + 7), "ShowSodaCard " + std::to_string(table.state.Deck[0]));
    EXPECT_EQ(calls.back(), "ClearLog");
}

TEST_F(TableTest, TwoNewGamesChargeTwoStacks) {
    settings.gameCount = 1;
    table.NewGame();
    table.NewGame();
    EXPECT_EQ(settings.gameCount, 3);
    for (const SeatPurse& purse : table.purses) {
        EXPECT_EQ(purse.Balance, -300);
        EXPECT_EQ(purse.Checks, 100);
    }
}

TEST_F(TableTest, GamesCounterWrapsToItsLowest) {
    settings.gameCount = 32767;
    table.NewGame();
    EXPECT_EQ(settings.gameCount, -32768);
}

}  // namespace
}  // namespace dd::test
