// SPDX-License-Identifier: MIT
// The deal: golden shuffles, the soda, turn positions and counts, the deal's end and new games.

#include "table_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The deck after one shuffle of the start order from a source that always gives 4242, then
// after a second shuffle from the same generator.
constexpr std::array<Card, kCardCount> kDeckAfterOneShuffle = {
    49, 12, 27, 19, 32, 39, 33, 14, 11, 0,  40, 38, 5,  31, 6,  16, 30, 7,
    24, 47, 28, 1,  3,  46, 2,  26, 4,  34, 23, 13, 10, 41, 8,  29, 51, 18,
    50, 37, 22, 45, 20, 9,  44, 43, 21, 48, 42, 17, 15, 36, 25, 35};
constexpr std::array<Card, kCardCount> kDeckAfterTwoShuffles = {
    6,  14, 40, 47, 51, 1,  20, 8,  4,  16, 43, 28, 29, 44, 7,  39, 25, 10,
    22, 32, 48, 49, 2,  13, 21, 5,  24, 3,  37, 50, 33, 31, 18, 34, 41, 15,
    26, 23, 19, 38, 45, 9,  27, 46, 35, 0,  36, 17, 11, 42, 30, 12};

// Builds the text the board records for a redraw of the case keeper: the call's name, then one
// number per rank in rank order, each after a space. The expected text must match the recorded
// call character for character.
std::string caseKeeperCall(const RankCounts& counts) {
    std::string call = "DrawCaseKeeper";
    for (const auto count : counts) {
        call += " " + std::to_string(count);
    }
    return call;
}

// Recounts the shown cards from the deck itself and compares them with the running counts. The
// position starts at 0 on the soda and moves two cards a turn, so it stays even and ends at 50;
// index 51 is the card the deal never shows.
void expectDealInvariants(const TableState& state) {
    EXPECT_EQ(state.DeckPosition % 2, 0);
    EXPECT_GE(state.DeckPosition, 0);
    EXPECT_LE(state.DeckPosition, 50);
    RankCounts shown{};
    // The bound is inclusive because the card at DeckPosition has been shown: position 0 counts
    // the soda alone, position 2 counts three cards.
    for (int i = 0; i <= state.DeckPosition; ++i) {
        ++shown[rankOf(state.Deck[i])];
    }
    EXPECT_EQ(state.CaseCounts, shown);
}

// Order is ignored, so only a lost or repeated card makes this false. The three-iterator form
// reads as many cards from the ordered deck as the first range holds, which works because both are
// kCardCount long.
bool isPermutation(const std::array<Card, kCardCount>& deck) {
    return std::is_permutation(deck.begin(), deck.end(), orderedDeck().begin());
}

// Looks at the table before StartDeal: position 0 here goes with an unshuffled deck and no soda
// shown yet.
TEST_F(TableTest, DeckHoldsTheStartOrderUntilTheFirstShuffle) {
    EXPECT_EQ(table.state().Deck, orderedDeck());
    EXPECT_EQ(table.state().DeckPosition, 0);
    EXPECT_TRUE(table.state().PlacingMode);
    EXPECT_FALSE(table.state().ClearLogOnBet);
}

TEST_F(TableTest, ShufflesFromAFixedSourceMatchTheGoldenDecks) {
    table.ShuffleDeck();
    EXPECT_THAT(table.state().Deck, ElementsAreArray(kDeckAfterOneShuffle));
    // The second shuffle works on the deck the first one left and goes on with the same generator.
    // Going back to the start order or seeding again would miss the second golden deck, even with
    // the first one right.
    table.ShuffleDeck();
    EXPECT_THAT(table.state().Deck, ElementsAreArray(kDeckAfterTwoShuffles));
}

TEST(TableShuffle, TheSourceSeedsTheGeneratorOnceForTheWholeRun) {
    RecordingBoard board;
    std::uint32_t drawn = 0;
    // The source counts its own calls through a reference, so the counter is declared before the
    // table and outlives it.
    Table table{board, [&] { return ++drawn; }};
    // Taken right after construction, so it holds what seeding alone drew. The count must still be
    // the same after 500 shuffles, and above zero to show that the source was used at all.
    const std::uint32_t drawnBySeeding = drawn;
    for (int i = 0; i < 500; ++i) {
        table.ShuffleDeck();
        ASSERT_TRUE(isPermutation(table.state().Deck)) << "after shuffle " << i;
    }
    EXPECT_GT(drawnBySeeding, 0u);
    EXPECT_EQ(drawn, drawnBySeeding);
    EXPECT_NE(table.state().Deck, orderedDeck());
}

// Neither table is given a source, so each seeds itself. They can share a board because only the
// decks are compared.
TEST(TableShuffle, TwoRunsSeededFromTheSystemDealDifferently) {
    RecordingBoard board;
    Table first{board};
    Table second{board};
    first.ShuffleDeck();
    second.ShuffleDeck();
    EXPECT_NE(first.state().Deck, second.state().Deck);
}

// Where each card goes relative to where the previous deal left it, over many shuffles: a fair
// shuffle sends the card at any position to every position equally often. With 20,800 shuffles
// each of the 52 x 52 cells expects 400; chi-square has 2,601 degrees of freedom, mean 2,601
// and spread 72, so a fair shuffle stays below 3,000, while 51 swaps of a position with any of
// the 52 come to over 150,000.
TEST(TableShuffle, EveryCardGoesToEveryPositionEquallyOften) {
    constexpr int kShuffles = 52 * 400;
    RecordingBoard board;
    // With a fixed seed every run gives the same statistic, so the bounds below cannot fail by
    // chance on one run and hold on the next.
    Table table{board, [] { return kFixedSeed; }};
    std::array<std::array<int, kCardCount>, kCardCount> landed{};  // [from][to]
    for (int shuffle = 0; shuffle < kShuffles; ++shuffle) {
        std::array<int, kCardCount> from{};
        for (int position = 0; position < kCardCount; ++position) {
            // Inverts the deck before it is shuffled: indexed by card, it gives the position the
            // card is about to leave. A card at position 3 that lands at 0 adds one to
            // landed[3][0].
            from[table.state().Deck[position]] = position;
        }
        table.ShuffleDeck();
        for (int position = 0; position < kCardCount; ++position) {
            ++landed[from[table.state().Deck[position]]][position];
        }
    }
    // 20,800 / 52 = 400 for each cell. Its square root is 20, so the last check allows 80 either
    // way, from 320 to 480.
    const double expected = double{kShuffles} / kCardCount;
    double chiSquare = 0;
    for (const auto& row : landed) {
        for (const int count : row) {
            chiSquare += (count - expected) * (count - expected) / expected;
        }
    }
    EXPECT_LT(chiSquare, 3000.0);
    // The card the deal leaves unshown stays unshown in the next deal one time in 52.
    EXPECT_NEAR(landed[kCardCount - 1][kCardCount - 1], expected, 4 * std::sqrt(expected));
}

TEST_F(TableTest, StartDealShowsTheSodaCountsItAndClearsTheLog) {
    // Gives the log a line for StartDeal to clear; forget then drops the recorded call so that the
    // list below holds StartDeal's calls alone.
    board.AppendLogLine("old line");
    board.forget();
    // All three values differ from what a plain reset would give. StartDeal turns placing mode
    // back on but leaves the seat and the ClearLogOnBet flag as they were.
    table.SetClearLogOnBet(true);
    table.SetCurrentSeat(4);
    table.SetPlacingMode(false);

    table.StartDeal();

    RankCounts expected{};
    // Card 49 leads the golden deck after one shuffle, so StartDeal must shuffle exactly once, and
    // do it before showing the soda.
    expected[rankOf(49)] = 1;
    EXPECT_THAT(board.calls(),
                ElementsAre("ShowSodaCard 49", caseKeeperCall(expected), "ClearLog"));
    EXPECT_EQ(table.state().DeckPosition, 0);
    EXPECT_EQ(table.state().CaseCounts, expected);
    EXPECT_THAT(board.log(), IsEmpty());
    EXPECT_TRUE(table.state().ClearLogOnBet);
    EXPECT_EQ(table.state().CurrentSeat, 4);
    EXPECT_FALSE(table.state().PlacingMode);
}

TEST_F(TableTest, TwentyFiveTurnsShowTheDeckInPairsAndNeverTheLastCard) {
    table.StartDeal();
    for (int turn = 1; turn <= 25; ++turn) {
        board.forget();
        table.PlayTurn();
        const auto& deck = table.state().Deck;
        // Turn t shows indexes 2t - 1 and 2t: 1 and 2 on the first turn, 49 and 50 on the
        // twenty-fifth.
        ASSERT_EQ(board.calls().front(), "ShowTurnCards " + std::to_string(deck[2 * turn - 1]) +
                                             " " + std::to_string(deck[2 * turn]));
        EXPECT_EQ(table.state().DeckPosition, 2 * turn);
        expectDealInvariants(table.state());
    }
    const auto& counts = table.state().CaseCounts;
    // One soda and 25 pairs make 51 cards. The rank of the last card stands at 3 because its
    // fourth card stays in the box.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 51);
    EXPECT_EQ(counts[rankOf(table.state().Deck[51])], 3);
}

TEST_F(TableTest, TurnRequestsComeInOrderAndSettleOnlySeatedSeats) {
    seatOnly({0, 2});
    table.StartDeal();
    // Stacked after StartDeal, whose shuffle would scatter the two cards again.
    stackNextTurn(13, 26);  // Ace of clubs, Ace of hearts: one rank twice
    board.forget();

    table.PlayTurn();

    RankCounts counts = table.state().CaseCounts;
    // The expected call is built from the table's own counts, so this line checks them separately:
    // two Aces from the turn, and a third if the soda was one.
    EXPECT_EQ(counts[0], 2 + (rankOf(table.state().Deck[0]) == 0 ? 1 : 0));
    EXPECT_THAT(
        board.calls(),
        ElementsAre("ShowTurnCards 13 26", caseKeeperCall(counts), "ClearLog",
                    "AppendLogLine Tin player starts 100", "AppendLogLine Tin player ends 100",
                    "AppendLogLine Grape player starts 100", "AppendLogLine Grape player ends 100",
                    "RedrawAllSpots"));
    EXPECT_TRUE(table.state().ClearLogOnBet);
    EXPECT_EQ(table.purses()[0].Checks, 100);
}

TEST_F(TableTest, TheTwentySixthTurnDealsAnewWithoutSettling) {
    table.StartDeal();
    for (int turn = 0; turn < 25; ++turn) {
        table.PlayTurn();
    }
    // Written straight into the ledger, so a bet and a copper lie on the layout when the box runs
    // out. Both must survive the new deal, and the purse must not move.
    tableSetUp.ledger().Bets[0][5] = 30;
    tableSetUp.ledger().Coppered[0][5] = true;
    const BetsLedger before = table.ledger();
    board.forget();

    table.PlayTurn();

    // Read after the call, since the 26th turn has shuffled and a new card is the soda.
    const Card soda = table.state().Deck[0];
    RankCounts counts{};
    counts[rankOf(soda)] = 1;
    EXPECT_THAT(board.calls(), ElementsAre("ShowSodaCard " + std::to_string(soda),
                                           caseKeeperCall(counts), "ClearLog"));
    EXPECT_EQ(table.state().DeckPosition, 0);
    EXPECT_EQ(table.state().CaseCounts, counts);
    EXPECT_EQ(table.ledger().Bets, before.Bets);
    EXPECT_EQ(table.ledger().Coppered, before.Coppered);
    EXPECT_THAT(board.log(), IsEmpty());
    EXPECT_EQ(table.purses()[0].Checks, 100);
}

TEST_F(TableTest, NewGameClearsTheLayoutAndGivesEverySeatAFreshStack) {
    seatOnly({0});
    table.SetPurse(0, {250, -100});
    // Seat 6 is not seated, yet it gets a stack too. The stack replaces the checks in hand and 100
    // comes off the balance: -40 becomes 100, and -700 becomes -800.
    table.SetPurse(6, {-40, -700});
    tableSetUp.ledger().Bets[3][12] = 50;
    tableSetUp.ledger().Coppered[3][12] = true;
    settings.gameCount = 9;

    table.NewGame();

    EXPECT_EQ(table.purses()[0].Checks, 100);
    EXPECT_EQ(table.purses()[0].Balance, -200);
    EXPECT_EQ(table.purses()[6].Checks, 100);
    EXPECT_EQ(table.purses()[6].Balance, -800);
    EXPECT_EQ(table.ledger().Bets[3][12], 0);
    EXPECT_FALSE(table.ledger().Coppered[3][12]);
    EXPECT_EQ(settings.gameCount, 10);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(table.ChecksLabel(seat), "100");
        EXPECT_EQ(board.checksLabel(seat), "100");
    }
    // The layout is cleared, then the stacks are handed out, then the deal starts.
    const auto& calls = board.calls();
    const auto firstLabel = std::find(calls.begin(), calls.end(), "SetChecksLabel 0 100");
    // UpdatePullItems is the last call ClearAllBets makes, so the layout is finished before the
    // first stack appears.
    EXPECT_EQ(*(firstLabel - 1), "UpdatePullItems");
    // The seven seats' labels fill places 0 to 6 from firstLabel, which puts the soda at +7.
    EXPECT_EQ(*(firstLabel + 7), "ShowSodaCard " + std::to_string(table.state().Deck[0]));
    EXPECT_EQ(calls.back(), "ClearLog");
}

TEST_F(TableTest, TwoNewGamesChargeTwoStacks) {
    settings.gameCount = 1;
    table.NewGame();
    table.NewGame();
    EXPECT_EQ(settings.gameCount, 3);
    for (const SeatPurse& purse : table.purses()) {
        // The fixture's purses begin at -100, one stack already charged; two games at 100 each
        // bring them to -300.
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
