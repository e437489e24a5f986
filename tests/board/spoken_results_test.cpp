// SPDX-License-Identifier: MIT
// What a screen reader is told after each command, from the table before and after it, and
// the answers of the status and case keeper keys.

#include "spoken_results.h"

#include "cards.h"
#include "recording_board.h"
#include "table_set_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace dd::test {
namespace {

// Runs commands on a real Table over a recording board and compares the sentence a reader would
// hear with the expected one, word for word. The fixture's after() takes a snapshot, runs the
// command, takes a second snapshot and has describeChange put the difference into words. The
// status and case keeper answers need no command and are built from one snapshot or from card
// counts. Table, ledger and copper flag carry over from one step to the next within a test, so the
// order of steps matters; each test starts with a fresh fixture.
constexpr SpotIndex kAceSpot = 0;
constexpr SpotIndex kTreySpot = 2;
constexpr SpotIndex kTenSpot = 9;
// The rank spots run from 0 for the Ace to 12 for the King, which makes 13 the first spot past
// them.
constexpr SpotIndex kHighCardSpot = 13;

class SpokenResultsTest : public ::testing::Test {
protected:
    SpokenResultsTest() { settings.seatOccupied = {true, true, false, false, false, false, false}; }

    // The copper flag belongs to the fixture, not the table, so a test arms the copper by setting
    // copperMode inside the command it passes to after().
    TableSnapshot snapshot() const { return snapshotOf(table, settings, copperMode); }

    // What is said about running `command` on the table as it stands.
    std::string after(const std::function<void()>& command, const Touched& touched = {}) {
        // Must be taken before the command runs. When a command changes nothing the two snapshots
        // agree, and only `touched` can still give something to say.
        const TableSnapshot before = snapshot();
        command();
        return describeChange(before, snapshot(), touched).toStdString();
    }

    // Moves checks from the purse to the layout, keeping their sum. A negative amount pulls: -5 on
    // a bet of 5 leaves 0 there and puts 5 back in hand.
    void bet(Seat seat, SpotIndex spot, std::int32_t checks) {
        table.AddToBet(seat, spot, checks);
        table.AdjustChecks(seat, -checks);
    }

    // The next turn shows these two cards.
    void nextTurnShows(Card player, Card banker) {
        // DeckPosition is the index of the last card shown, so the next turn takes the two after
        // it, the player's first. The cards overwrite what lay there, so the deck may then hold a
        // card twice.
        TableSetUp setUp(table);
        setUp.state().Deck[setUp.state().DeckPosition + 1] = player;
        setUp.state().Deck[setUp.state().DeckPosition + 2] = banker;
    }

    RecordingBoard board;
    Table table{board, [] { return 7U; }};
    // Must stay declared after `table`, which its initializer uses; the constructor body then
    // seats players through it.
    GameSettings& settings = TableSetUp(table).settings();
    bool copperMode = false;
};

TEST_F(SpokenResultsTest, BetsAreToldForTheSpotWithTheChecksLeftInHand) {
    struct Case {
        const char* what;
        std::function<void()> command;
        Touched touched;
        const char* heard;
    };
    const Case cases[] = {
        {"a placement",
         [this] { bet(0, kAceSpot, 2); },
         {kAceSpot},
         "Tin: 2 on the Ace bet, 93 in hand"},
        {"a copper",
         [this] { table.ToggleCopper(0, kTreySpot); },
         {kTreySpot},
         "Tin: 5 coppered on the Trey bet, 95 in hand"},
        {"a pull",
         [this] { bet(0, kTreySpot, -5); },
         {kTreySpot},
         "Tin: nothing on the Trey bet, 100 in hand"},
        {"a pull where nothing lies", [] {}, {kTenSpot}, "Tin: nothing on the Ten bet, 95 in hand"},
        {"another seat's bet", [this] { bet(1, kAceSpot, 2); }, {}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Every case starts afresh with 5 on the Trey and 95 in hand, 100 in all, so no case
        // depends on the one before.
        TableSetUp(table).ledger() = {};
        table.SetPurse(0, {95, -100});
        TableSetUp(table).ledger().Bets[0][kTreySpot] = 5;
        EXPECT_EQ(after(each.command, each.touched), each.heard);
    }

    // Pull All Bets: too many spots to name one by one.
    for (const SpotIndex spot : {0, 4, 6}) {
        // The last case left 5 on the Trey, so with these three Tin has 8 out and 92 in hand.
        // Returning the bets before clearing them brings the purse back to 100.
        bet(0, spot, 1);
    }
    EXPECT_EQ(after([this] {
                  table.ReturnAllBets(0);
                  table.ClearSeatBets(0);
              }),
              "Tin: bets pulled, 100 in hand");
}

TEST_F(SpokenResultsTest, ATurnTellsItsCardsEachSeatsResultAndTheCardsLeft) {
    bet(0, kTreySpot, 2);
    bet(1, kTenSpot, 4);
    nextTurnShows(hearts(Trey), spades(Ten));
    // One soda card and two turn cards are gone from 52, which leaves 49.
    EXPECT_EQ(after([&] { table.PlayTurn(); }),
              "Turn 1: player's card Trey of Hearts, banker's card Ten of Spades. "
              "Tin wins 2, Brass loses 4. 49 cards left.");

    // A split costs half the bet; a seat that is not seated is not told; nothing won or lost,
    // nothing said of it.
    bet(0, kTreySpot, 2);
    nextTurnShows(spades(Trey), diamonds(Trey));
    EXPECT_EQ(after([&] { table.PlayTurn(); }),
              "Turn 2: player's card Trey of Spades, banker's card Trey of "
              "Diamonds. Tin loses 1. 47 cards left.");
    TableSetUp(table).ledger() = {};
    nextTurnShows(spades(Four), diamonds(Five));
    EXPECT_EQ(after([&] { table.PlayTurn(); }),
              "Turn 3: player's card Four of Spades, banker's card Five of "
              "Diamonds. 45 cards left.");
}

TEST_F(SpokenResultsTest, TheLastTurnEndsTheDealAndThePressAfterItDealsAnew) {
    // The turn shows cards 49 and 50, making it turn 25 and leaving one card, which ends the deal.
    TableSetUp(table).state().DeckPosition = 48;
    bet(0, kHighCardSpot, 2);
    nextTurnShows(spades(King), hearts(Deuce));
    EXPECT_EQ(after([&] { table.PlayTurn(); }),
              "Turn 25: player's card King of Spades, banker's card Deuce of "
              "Hearts. Tin wins 2. The deal is over.");

    const std::string newDeal = after([&] { table.PlayTurn(); });
    // The soda depends on the shuffle, so only the text around it is checked; 51 is the deck
    // without it.
    EXPECT_TRUE(newDeal.starts_with("New deal: the soda is "));
    EXPECT_TRUE(newDeal.ends_with(". 51 cards left."));
}

TEST_F(SpokenResultsTest, ASeatChangeAndTheModesAreTold) {
    table.SetPurse(1, {75, -100});
    EXPECT_EQ(after([&] {
                  table.SetCurrentSeat(1);
                  table.SetPlacingMode(false);
              }),
              "Brass is playing, 75 in hand. Pulling bets");
    EXPECT_EQ(after([&] { copperMode = true; }), "Copper armed");
    EXPECT_EQ(after([&] {
                  table.SetPlacingMode(true);
                  copperMode = false;
              }),
              "Placing bets, Copper off");
    EXPECT_EQ(after([] {}), "");
    // The copper and pull commands always tell the modes, even when they stay as they were
    // (Pull Bets with no bets to pull).
    EXPECT_EQ(after([] {}, {std::nullopt, true}), "Placing bets");
    // The forced telling does not add the placing mode when the copper has changed: only the
    // change is heard.
    EXPECT_EQ(after([&] { copperMode = true; }, {std::nullopt, true}), "Copper armed");
}

TEST_F(SpokenResultsTest, TheStatusAndTheCaseKeeperAreToldInFull) {
    bet(0, kAceSpot, 3);
    bet(0, kTenSpot, 4);
    bet(1, kTenSpot, 9);
    settings.betMode = BetMode::Parlee;
    copperMode = true;
    // Six cards after the soda are gone: 52 - 1 - 6 = 45. The 7 on the layout is Tin's 3 and 4;
    // Brass's 9 on the same Ten spot is left out.
    TableSetUp(table).state().DeckPosition = 6;
    EXPECT_EQ(describeStatus(snapshot()).toStdString(),
              "Tin is playing: 93 in hand, 7 on the layout; placing bets, copper "
              "armed; bet mode Parlee. 45 cards left.");

    // Counts hold the cards already gone, while the answer tells those to come, 4 minus the count:
    // Ace 1 gives 3, King 4 gives 0, and ranks left at zero give 4.
    RankCounts counts{};
    counts[Ace] = 1;
    counts[King] = 4;
    counts[Seven] = 2;
    EXPECT_EQ(describeCaseKeeper(counts).toStdString(),
              "Cards to come: Ace 3, Deuce 4, Trey 4, Four 4, Five 4, Six 4, Seven "
              "2, Eight 4, Nine 4, Ten 4, Jack 4, Queen 4, King 0.");
}

}  // namespace
}  // namespace dd::test
