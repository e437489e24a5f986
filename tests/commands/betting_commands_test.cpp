// SPDX-License-Identifier: MIT
// Spot clicks that place, pull and copper, and the place/pull and copper switches.

#include "betting_fixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the betting commands as the board would, by spot clicks, the copper button and the menu
// items, and checks the table's bets and checks, the log and the calls made on the view. A spot
// click either coppers, places or pulls: armed copper goes before the other two, and the placing
// mode decides between those. Tests that compare the view's calls drop the earlier ones first, so
// that only the command under test is seen. The expected figures rest on the fixture's start,
// where the current seat is 0, holds 100 checks and bets 2 at a time.
struct PlacingCase {
    std::string name;
    std::int8_t standardBet;
    std::int32_t checksBefore;
    std::int32_t expectedBet;
    std::int32_t expectedChecks;
    std::string placedLine;
    std::string hasLine;
};

class PlacingTest : public BettingFixture, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(PlacingTest, MovesOneStandardBetOrWhatIsInHand) {
    const PlacingCase& c = GetParam();
    settings.standardBet = c.standardBet;
    Checks(0) = c.checksBefore;
    // Set beforehand so that the check below shows the click taking the copper off, even when the
    // amount placed is 0.
    Coppered(0, kAce) = true;

    betting.betareaClick(kAce);

    EXPECT_EQ(bet(0, kAce), c.expectedBet);
    EXPECT_EQ(Checks(0), c.expectedChecks);
    EXPECT_FALSE(Coppered(0, kAce));
    EXPECT_THAT(board.log(), ElementsAre(c.placedLine, c.hasLine));
    EXPECT_TRUE(board.pullItemsEnabled);
    EXPECT_THAT(prompts.shown, IsEmpty());
}

// The amount is the smaller of the standard bet and the checks in hand: 2 of 20, but 3 when 5 is
// asked and 3 are left. Nothing in hand still logs a bet of 0. A debt is smaller than any standard
// bet, so -3 moves to the spot whole and leaves 0 in hand.
INSTANTIATE_TEST_SUITE_P(
    Amounts, PlacingTest,
    ::testing::Values(
        PlacingCase{"TwentyInHand", 2, 20, 2, 18, "Ace bet placed 2", "Tin player has 18"},
        PlacingCase{"LessThanTheStandardBet", 5, 3, 3, 0, "Ace bet placed 3", "Tin player has 0"},
        PlacingCase{"NothingInHand", 2, 0, 0, 0, "Ace bet placed 0", "Tin player has 0"},
        PlacingCase{"OwingThree", 2, -3, -3, 0, "Ace bet placed -3", "Tin player has 0"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(BettingFixture, ClickRunsItsStepsInOrder) {
    Checks(0) = 20;
    forgetCalls();

    betting.betareaClick(kKing);

    // ElementsAre fixes the order as well as the calls: the bet is logged and its spot redrawn
    // before the purse label and the player's line follow. A new step in the click has to be added
    // here at its place.
    EXPECT_THAT(
        board.viewCalls,
        ElementsAre("AppendLogLine King bet placed 2", "RedrawSpot 12", "SetChecksLabel 0 18",
                    "AppendLogLine Tin player has 18", "SetPullItemsEnabled 1"));
}

TEST_F(BettingFixture, MostNegativeChecksAreMovedWithoutOverflow) {
    Checks(0) = std::numeric_limits<std::int32_t>::min();

    betting.betareaClick(kAce);

    EXPECT_EQ(bet(0, kAce), std::numeric_limits<std::int32_t>::min());
    // Taking the amount from the purse means adding its opposite, and 2147483648 does not fit in
    // 32 bits. It stops at 2147483647, and -2147483648 + 2147483647 = -1.
    EXPECT_EQ(Checks(0), -1);  // the opposite saturates one short
    EXPECT_EQ(board.log().front(), "Ace bet placed -2147483648");
}

TEST_F(BettingFixture, PlacingOnACopperedBetMakesItPlain) {
    bet(0, kAce) = 4;
    Coppered(0, kAce) = true;

    betting.betareaClick(kAce);

    // The new checks join the 4 already there, and the whole bet loses its copper, since a spot
    // has one copper flag for each seat.
    EXPECT_EQ(bet(0, kAce), 6);
    EXPECT_FALSE(Coppered(0, kAce));
    EXPECT_EQ(board.count("RedrawSpot 0"), 1u);
    EXPECT_THAT(board.log(), ElementsAre("Ace bet placed 2", "Tin player has 98"));
}

TEST_F(BettingFixture, PullingTakesBackOneStandardBetThenTheRest) {
    bet(0, kAce) = 5;
    table.SetPlacingMode(false);

    std::vector<std::int32_t> bets;
    for (int click = 0; click < 3; ++click) {
        betting.betareaClick(kAce);
        bets.push_back(bet(0, kAce));
    }

    // Each pull takes the smaller of the standard bet and what lies there: 5 - 2 = 3, 3 - 2 = 1,
    // then the last 1. The purse goes from 100 to 102, 104 and 105.
    EXPECT_THAT(bets, ElementsAre(3, 1, 0));
    EXPECT_EQ(Checks(0), 105);
    EXPECT_THAT(board.log(),
                ElementsAre("Ace bet pulled 2", "Tin player has 102", "Ace bet pulled 2",
                            "Tin player has 104", "Ace bet pulled 1", "Tin player has 105"));
    // Pulling the last check does not switch the mode back to placing.
    EXPECT_FALSE(table.state().PlacingMode);
    EXPECT_THAT(prompts.shown, IsEmpty());
}

TEST_F(BettingFixture, PullingFromAnEmptySpotWarnsAndRunsOnWithNothing) {
    // A negative bet counts as nothing to pull, so the spot is treated as empty although its entry
    // is not 0.
    bet(0, kAce) = -3;
    Coppered(0, kAce) = true;
    table.SetPlacingMode(false);

    betting.betareaClick(kAce);

    EXPECT_THAT(prompts.texts(), ElementsAre(QStringLiteral("You have no checks here to pull.")));
    EXPECT_EQ(bet(0, kAce), -3);
    EXPECT_TRUE(Coppered(0, kAce));
    EXPECT_EQ(Checks(0), 100);
    // The warning does not end the command: it goes on with an amount of 0, which leaves bet,
    // copper and purse alone but still writes both log lines.
    EXPECT_THAT(board.log(), ElementsAre("Ace bet pulled 0", "Tin player has 100"));
    // The broke test runs as for any purse change: worth 97 is not broke.
    EXPECT_EQ(board.count("SetChecksLabel 0 100"), 1u);
    EXPECT_THAT(board.brokeWarnings(), IsEmpty());
    EXPECT_TRUE(board.pullItemsEnabled);
}

TEST_F(BettingFixture, CopperFlipsABetAndEndsCopperMode) {
    bet(0, kAce) = 4;

    for (const char* expected : {"Ace bet coppered", "Ace bet uncoppered"}) {
        // Each flip disarms copper, so the button has to be clicked again for the second round.
        // Its own calls are then dropped, leaving those of the spot click.
        betting.ButtonCopperClick();
        forgetCalls();
        betting.betareaClick(kAce);

        EXPECT_THAT(board.viewCalls,
                    ElementsAre(std::string("AppendLogLine ") + expected, "ShowSeatBet 0 0",
                                "SetCopperMode 0", "SetCursorNumber 5"));
    }
    EXPECT_FALSE(Coppered(0, kAce));
    EXPECT_EQ(bet(0, kAce), 4);
    EXPECT_EQ(Checks(0), 100);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
}

TEST_F(BettingFixture, CopperOnAnEmptySpotWarnsAndStaysArmed) {
    bet(0, kKing) = 2;
    betting.ButtonCopperClick();
    forgetCalls();

    betting.betareaClick(kAce);

    EXPECT_THAT(prompts.texts(), ElementsAre(QStringLiteral("You have no bet here to copper.")));
    // Unlike a pull from an empty spot, this click stops at the warning: nothing is logged or
    // redrawn, and copper stays armed for the next spot.
    EXPECT_THAT(board.viewCalls, IsEmpty());
    EXPECT_TRUE(board.copperMode);
    EXPECT_EQ(board.cursor, BoardCursor::CopperArmed);

    betting.betareaClick(kKing);

    EXPECT_TRUE(Coppered(0, kKing));
    EXPECT_FALSE(board.copperMode);
}

TEST_F(BettingFixture, CopperArmedBeforeSwitchingToPullingCoppersAndKeepsPulling) {
    bet(0, kAce) = 4;
    betting.ButtonCopperClick();
    // Switching to pulling leaves copper armed, so both are in force when the spot is clicked.
    betting.ItemPullBetsClick();
    ASSERT_FALSE(table.state().PlacingMode);
    ASSERT_TRUE(board.copperMode);
    ASSERT_EQ(board.cursor, BoardCursor::Pulling);

    betting.betareaClick(kAce);

    EXPECT_TRUE(Coppered(0, kAce));
    // The bet is still 4, which shows that armed copper is tried before the pulling mode and that
    // the click does only one of the two.
    EXPECT_EQ(bet(0, kAce), 4);
    EXPECT_FALSE(table.state().PlacingMode);
    EXPECT_FALSE(board.copperMode);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
    EXPECT_TRUE(board.pullButtonVisible);
}

class FirstClickAfterTurnTest : public BettingFixture,
                                public ::testing::WithParamInterface<bool> {};

// Runs once with a plain click and once with copper armed, because both ways through a spot click
// have to clear the log before they write to it.
TEST_P(FirstClickAfterTurnTest, ClearsTheLogBeforeItsOwnLines) {
    const bool copperArmed = GetParam();
    bet(0, kAce) = 4;
    board.AppendLogLine("Tin player ends 100");
    table.SetClearLogOnBet(true);
    if (copperArmed) {
        // Arming must not use up the flag: the clearing is expected from the spot click, after
        // these calls have been forgotten.
        betting.ButtonCopperClick();
    }
    forgetCalls();

    betting.betareaClick(kAce);
    // A second click shows that the flag was dropped by the first; otherwise the log would be
    // cleared twice. Copper has ended by then, so this one places in both runs.
    betting.betareaClick(kKing);

    EXPECT_EQ(board.viewCalls.front(), "ClearLog");
    EXPECT_EQ(board.count("ClearLog"), 1u);
    EXPECT_FALSE(table.state().ClearLogOnBet);
    EXPECT_EQ(board.log().front(), copperArmed ? "Ace bet coppered" : "Ace bet placed 2");
}

INSTANTIATE_TEST_SUITE_P(PlainAndCopper, FirstClickAfterTurnTest, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "Copper" : "Plain"; });

TEST_F(BettingFixture, PullAllReturnsEveryEntryAndClearsTheSeat) {
    bet(0, kAce) = 4;
    bet(0, kKing) = 6;
    bet(0, 20) = -2;
    Coppered(0, kKing) = true;
    bet(3, kAce) = 9;
    // Set by hand so that the disabling checked below must come from the command.
    board.pullItemsEnabled = true;
    table.SetPlacingMode(false);
    board.AppendLogLine("Ace bet placed 2");
    forgetCalls();

    betting.ItemPullAllClick();

    // Every entry goes back to the purse, the negative one too: 100 + 4 + 6 - 2 = 108.
    EXPECT_EQ(Checks(0), 108);
    EXPECT_EQ(bet(0, kAce), 0);
    EXPECT_EQ(bet(0, 20), 0);
    EXPECT_FALSE(Coppered(0, kKing));
    EXPECT_EQ(bet(3, kAce), 9);
    EXPECT_EQ(board.count("RedrawAllSpots"), 1u);
    EXPECT_FALSE(board.pullItemsEnabled);
    // Pulling all adds no line of its own and keeps those already there.
    EXPECT_THAT(board.log(), ElementsAre("Ace bet placed 2"));
    EXPECT_FALSE(table.state().PlacingMode);
}

struct ModeSwitchCase {
    std::string name;
    std::int32_t bet;  // the current seat's only bet
    bool placingBefore;
    bool placingAfter;
};

class ModeSwitchTest : public BettingFixture,
                       public ::testing::WithParamInterface<ModeSwitchCase> {};

// Placing gives way to pulling only when the current seat has a bet above 0, while pulling can be
// left at any time. The cases with 0 and -4 therefore stay in placing mode, even though seat 1 has
// 8 on the Ace.
TEST_P(ModeSwitchTest, AlternatesOnlyWhileTheSeatHasBets) {
    const ModeSwitchCase& c = GetParam();
    bet(0, kAce) = c.bet;
    bet(1, kAce) = 8;  // another seat's bets do not count
    table.SetPlacingMode(c.placingBefore);

    betting.ItemPullBetsClick();

    EXPECT_EQ(table.state().PlacingMode, c.placingAfter);
    EXPECT_EQ(board.cursor, c.placingAfter ? BoardCursor::Placing : BoardCursor::Pulling);
}

INSTANTIATE_TEST_SUITE_P(Bets, ModeSwitchTest,
                         ::testing::Values(ModeSwitchCase{"PlacingWithBets", 3, true, false},
                                           ModeSwitchCase{"PullingWithBets", 3, false, true},
                                           ModeSwitchCase{"PlacingWithoutBets", 0, true, true},
                                           ModeSwitchCase{"PlacingWithANegativeBet", -4, true,
                                                          true},
                                           ModeSwitchCase{"PullingWithoutBets", 0, false, true}),
                         [](const auto& testInfo) { return testInfo.param.name; });

// The menu caption names the mode a click would switch to and the label the mode in force, so
// while pulling they read Place Bets and Pull.
TEST_F(BettingFixture, BettingModesShowTheirButtonsLabelAndCaption) {
    betting.ShowBettingMode(false);
    EXPECT_THAT(board.viewCalls, ElementsAre("SetPullBetsCaption &Place Bets",
                                             "SetPullLabelText &Pull", "SetCursorNumber 7",
                                             "SetPlaceButtonVisible 0", "SetPullButtonVisible 1"));
    forgetCalls();

    betting.ShowBettingMode(true);
    EXPECT_THAT(board.viewCalls, ElementsAre("SetPullBetsCaption &Pull Bets",
                                             "SetPullLabelText &Place", "SetCursorNumber 5",
                                             "SetPlaceButtonVisible 1", "SetPullButtonVisible 0"));
}

TEST_F(BettingFixture, ModeSwitchShowsThePullLabelByTheLabelsSetting) {
    for (const bool labels : {false, true}) {
        settings.labels = labels;
        // The seat has no bets, so the mode stays at placing; the label's visibility is brought up
        // to date all the same.
        betting.ItemPullBetsClick();
        EXPECT_EQ(board.pullLabelVisible, labels);
    }
}

TEST_F(BettingFixture, CopperButtonArmsInPlacingModeAndDisarmsWithTheCoinCursor) {
    // The later switch back to pulling needs this bet, since a seat without one stays in placing
    // mode.
    bet(0, kAce) = 4;
    table.SetPlacingMode(false);
    betting.ShowBettingMode(false);

    // Arming from pulling mode first goes over to placing, with its button and label.
    betting.ButtonCopperClick();
    EXPECT_TRUE(table.state().PlacingMode);
    EXPECT_TRUE(board.copperMode);
    EXPECT_EQ(board.cursor, BoardCursor::CopperArmed);
    EXPECT_TRUE(board.placeButtonVisible);
    EXPECT_EQ(board.pullLabelText, QStringLiteral("&Place"));

    betting.ItemPullBetsClick();
    // Copper is still armed after the switch to pulling, so this click disarms it, and disarming
    // leaves the betting mode as it was.
    betting.ButtonCopperClick();
    EXPECT_FALSE(board.copperMode);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
    EXPECT_FALSE(table.state().PlacingMode);
}

TEST_F(BettingFixture, PullItemsFollowTheCurrentSeatsPresentBets) {
    struct Case {
        std::int32_t bet;
        bool enabled;
    };
    // Only a bet above 0 counts as present, so -5 disables the items just as 0 does.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{-5, false}}) {
        bet(0, kAce) = c.bet;
        betting.UpdatePullItems();
        EXPECT_EQ(board.pullItemsEnabled, c.enabled) << "bet " << c.bet;
    }
    // Seat 0 is emptied, so the items can be enabled only by the bet of seat 2, now the current
    // one.
    bet(0, kAce) = 0;
    table.SetCurrentSeat(2);
    bet(2, kKing) = 3;
    betting.UpdatePullItems();
    EXPECT_TRUE(board.pullItemsEnabled);
}

}  // namespace
}  // namespace dd::test
