// SPDX-License-Identifier: MIT
// Calling the turn: who may call and when, the stake, withdrawing, and the settlement of the
// calls at the last turn of a deal.

#include "cards.h"
#include "table_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

namespace dd::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plays a deal down to its last turn with three chosen cards left, then makes, refuses, withdraws
// or settles calls on their order. Tests begin with dealToLastTurn, which also empties the board's
// record, so what they read afterwards comes from the call and the last turn. A call moves its
// stake out of the checks at once while the seat's worth still includes it; a right call brings
// back the stake plus the winnings, a wrong one brings back nothing. linesAfterSettlement picks
// out the lines that settle the calls, which follow those of the seats.
class TurnCallTest : public TableTest {
protected:
    // Deals 24 turns with these cards last in the box: the player's card and the banker's card
    // of the last turn, then the hock.
    void dealToLastTurn(Card player, Card banker, Card hock) {
        // Has to come before the cards are placed, because a new deal would undo the stacking.
        table.StartDeal();
        const Card soda = table.state().Deck[0];
        // The soda lies at position 0 and no turn draws it. If it were one of the three cards,
        // placing that card would swap another one into position 0 after the deal has begun. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(soda != banker && soda != player && soda != hock) << "the soda is " << +soda;
        // The soda and 24 turns of two cards use positions 0 to 48, which leaves 49 and 50 for the
        // last turn and 51 for the hock. The three cards must differ, or a later swap would move
        // one already placed.
        placeCard(49, player);
        placeCard(50, banker);
        placeCard(51, hock);
        for (int turn = 0; turn < 24; ++turn) {
            table.PlayTurn();
        }
        board.forget();
    }

    // The log lines the last turn wrote after every seat's settlement.
    std::vector<std::string> linesAfterSettlement() const {
        const auto& log = board.log();
        // Stays at the end if no seat's "ends" line is found, so the result is then empty.
        auto lastEnd = log.end();
        for (auto line = log.begin(); line != log.end(); ++line) {
            if (line->find(" player ends ") != std::string::npos) {
                // Overwritten at each match, so it finally points just past the last seat's
                // closing line.
                lastEnd = line + 1;
            }
        }
        return {lastEnd, log.end()};
    }
};

// Three different ranks can fall in 3 * 2 * 1 = 6 orders. The stake of 2 takes the checks to 98;
// the win returns it with 4 * 2 on top, 98 + 2 + 8 = 108. The log line and the tally give the 8
// without the stake.
TEST_F(TurnCallTest, ARightCallOfThreeRanksPaysFourToOne) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    ASSERT_EQ(table.TurnCallAvailability(0), CallAvailability::Open);
    ASSERT_EQ(table.PossibleTurnCalls().size(), 6U);

    ASSERT_TRUE(table.CallTheTurn(0, {Five, Ace, King}));
    EXPECT_THAT(board.allLogLines(), ElementsAre("Tin player calls Five, Ace, King"));
    EXPECT_EQ(table.purses()[0].Checks, 98);
    EXPECT_EQ(table.SeatWorth(0), 100);  // the stake counts as checks on the table
    EXPECT_EQ(table.TurnCallAvailability(0), CallAvailability::Called);

    table.PlayTurn();
    EXPECT_THAT(linesAfterSettlement(),
                ElementsAre("The hock is the King of Diamonds", "Tin player's call wins 8"));
    EXPECT_EQ(table.purses()[0].Checks, 108);
    EXPECT_EQ(board.checksLabel(0), "108");
    EXPECT_FALSE(table.CallOf(0).standing);
    EXPECT_EQ(table.TurnTally(0).won, 8);
}

// The hock is named correctly, but the first two ranks are swapped, and the order must be right as
// a whole. Nothing more is taken at settlement, as the 2 left the checks when the call was made.
TEST_F(TurnCallTest, AWrongCallLosesItsStake) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    ASSERT_TRUE(table.CallTheTurn(0, {Ace, Five, King}));
    table.PlayTurn();
    EXPECT_THAT(linesAfterSettlement(),
                ElementsAre("The hock is the King of Diamonds", "Tin player's call loses 2"));
    EXPECT_EQ(table.purses()[0].Checks, 98);
    EXPECT_EQ(table.SeatWorth(0), 98);
    EXPECT_EQ(table.TurnTally(0).lost, 2);
}

TEST_F(TurnCallTest, ARightCallOfACatHopPaysTwoToOneOrWhatTheHouseSays) {
    for (const auto& [payout, line, checks] :
         {std::tuple{CatHopPayout::TwoToOne, "Tin player's call wins 4", 104},
          {CatHopPayout::OneToOne, "Tin player's call wins 2", 102}}) {
        // Both rounds use the same table, so the winnings of the first have to be cleared away.
        tableSetUp.purse(0).Checks = 100;
        settings.houseRules = HouseRules{.catHopPayout = payout};
        dealToLastTurn(spades(Ace), spades(King), hearts(Ace));
        // Calls go by rank, so the two Aces are interchangeable and three orders remain instead of
        // six.
        EXPECT_EQ(table.PossibleTurnCalls(),
                  (std::vector<CallOrder>{{Ace, Ace, King}, {Ace, King, Ace}, {King, Ace, Ace}}));
        ASSERT_TRUE(table.CallTheTurn(0, {Ace, King, Ace}));
        // The odds are fixed when the call is made.
        settings.houseRules = HouseRules{.catHopPayout = CatHopPayout::OneToOne};
        table.PlayTurn();
        EXPECT_THAT(linesAfterSettlement(), ElementsAre("The hock is the Ace of Hearts", line));
        EXPECT_EQ(table.purses()[0].Checks, checks);
    }
}

TEST_F(TurnCallTest, TheCallNamesThePlayersCardTheBankersCardAndTheHockAsDrawn) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    ASSERT_TRUE(table.CallTheTurn(0, {.player = Five, .banker = Ace, .hock = King}));
    table.PlayTurn();
    // Ties the fields of the call to the cards the board shows: player first, then banker.
    EXPECT_THAT(board.calls(), Contains("ShowTurnCards " + std::to_string(spades(Five)) + " " +
                                        std::to_string(hearts(Ace))));
    EXPECT_EQ(linesAfterSettlement().back(), "Tin player's call wins 8");
}

// With one rank left there is a single possible order, so the call is refused and neither the
// purse nor the board is touched.
TEST_F(TurnCallTest, ThreeCardsOfOneRankLeaveNothingToCall) {
    dealToLastTurn(spades(Queen), hearts(Queen), diamonds(Queen));
    EXPECT_EQ(table.TurnCallAvailability(0), CallAvailability::OrderCertain);
    EXPECT_FALSE(table.CallTheTurn(0, {Queen, Queen, Queen}));
    EXPECT_EQ(table.purses()[0].Checks, 100);
    EXPECT_THAT(board.calls(), IsEmpty());
}

TEST_F(TurnCallTest, OnlyASeatedSeatMayCallAndOnlyBeforeTheLastTurn) {
    table.StartDeal();
    EXPECT_EQ(table.TurnCallAvailability(0), CallAvailability::NotNow);
    // Starts a fresh deal, so the one opened above does not count towards the 24 turns.
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    // Seat 1 is not seated in the fixture's settings, so it may not call even at the right moment.
    EXPECT_EQ(table.TurnCallAvailability(1), CallAvailability::NotNow);
    EXPECT_FALSE(table.CallTheTurn(1, {Five, Ace, King}));
    EXPECT_FALSE(table.CallTheTurn(0, {Five, Five, King})) << "not an order of the cards left";
    table.PlayTurn();
    EXPECT_EQ(table.TurnCallAvailability(0), CallAvailability::NotNow);
    EXPECT_THAT(linesAfterSettlement(), IsEmpty()) << "no call, so the hock is not named";
}

// The stake is the smaller of the standard bet and the checks in hand, here 3 of 5. Winning gives
// 0 + 3 + 4 * 3 = 15.
TEST_F(TurnCallTest, TheStakeIsAStandardBetOrAllTheChecksInHand) {
    settings.standardBet = 5;
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    tableSetUp.purse(0).Checks = 3;
    EXPECT_EQ(table.CallStake(0), 3);
    ASSERT_TRUE(table.CallTheTurn(0, {Five, Ace, King}));
    EXPECT_EQ(table.purses()[0].Checks, 0);
    EXPECT_THAT(board.brokeWarnings(), IsEmpty());  // worth 3: the stake is still the seat's
    table.PlayTurn();
    EXPECT_EQ(table.purses()[0].Checks, 15);
}

// The ceiling is the smaller of the checks and the house limit: 40 without limits, then 25. A
// stake of 0 is refused as well. The call of 25 leaves 15 and ends at 15 + 25 + 100 = 140.
TEST_F(TurnCallTest, TheSeatChoosesItsStakeUpToItsChecksAndTheHouseLimit) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    tableSetUp.purse(0).Checks = 40;
    EXPECT_EQ(table.MaxCallStake(0), 40);
    EXPECT_FALSE(table.CallTheTurn(0, {Five, Ace, King}, 41));
    EXPECT_FALSE(table.CallTheTurn(0, {Five, Ace, King}, 0));
    settings.houseRules = HouseRules{.limits = true, .plainLimit = 25};
    EXPECT_EQ(table.MaxCallStake(0), 25);
    EXPECT_FALSE(table.CallTheTurn(0, {Five, Ace, King}, 26));
    EXPECT_THAT(board.calls(), IsEmpty()) << "a refused call changes nothing";
    ASSERT_TRUE(table.CallTheTurn(0, {Five, Ace, King}, 25));
    EXPECT_EQ(table.purses()[0].Checks, 15);
    table.PlayTurn();
    EXPECT_EQ(table.purses()[0].Checks, 140);  // the stake back and four times it
}

TEST_F(TurnCallTest, NoChecksInHandMeansNoCall) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    tableSetUp.purse(0).Checks = 0;
    EXPECT_EQ(table.TurnCallAvailability(0), CallAvailability::NoChecks);
    EXPECT_FALSE(table.CallTheTurn(0, {Five, Ace, King}));
    EXPECT_FALSE(table.CallOf(0).standing);
}

TEST_F(TurnCallTest, AWithdrawnCallGivesTheStakeBackAndMayBeMadeAnew) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    ASSERT_TRUE(table.CallTheTurn(0, {Ace, Five, King}));
    table.WithdrawCall(0);
    EXPECT_THAT(board.allLogLines(),
                ElementsAre("Tin player calls Ace, Five, King", "Tin player withdraws the call"));
    EXPECT_EQ(table.purses()[0].Checks, 100);
    EXPECT_EQ(table.TurnCallAvailability(0), CallAvailability::Open);
    // With no call standing this must neither pay the stake a second time nor write a line.
    table.WithdrawCall(0);
    EXPECT_EQ(board.allLogLines().size(), 2U) << "withdrawing no call changes nothing";

    ASSERT_TRUE(table.CallTheTurn(0, {Five, Ace, King}));
    table.PlayTurn();
    EXPECT_EQ(table.purses()[0].Checks, 108);
}

// The order matters: a stake returned after the fresh stack would leave the seat worth 102 instead
// of 100.
TEST_F(TurnCallTest, ANewGameGivesTheStakeBackBeforeTheFreshStack) {
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    tableSetUp.purse(0).Balance = -100;
    ASSERT_TRUE(table.CallTheTurn(0, {Five, Ace, King}));
    // Drops the line of the call itself, so that the withdrawal is the first line left.
    board.forget();
    table.NewGame();
    EXPECT_EQ(board.allLogLines().front(), "Tin player withdraws the call");
    EXPECT_FALSE(table.CallOf(0).standing);
    EXPECT_EQ(table.SeatWorth(0), 100);
    EXPECT_EQ(table.purses()[0].Balance, -200);
}

TEST_F(TurnCallTest, CallsAreSettledInSeatOrderAfterEverySeat) {
    seatOnly({0, 3});
    dealToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    // Seat 3 calls before seat 0, so the expected lines show that settlement follows the seats and
    // not the order of calling. The hock is named once for both calls.
    ASSERT_TRUE(table.CallTheTurn(3, {Five, Ace, King}));
    ASSERT_TRUE(table.CallTheTurn(0, {King, Ace, Five}));
    table.PlayTurn();
    EXPECT_THAT(board.log(),
                ElementsAre("Tin player starts 98", "Tin player ends 98", "Cherry player starts 98",
                            "Cherry player ends 98", "The hock is the King of Diamonds",
                            "Tin player's call loses 2", "Cherry player's call wins 8"));
    EXPECT_EQ(board.calls().back(), "RedrawAllSpots");
}

}  // namespace
}  // namespace dd::test
