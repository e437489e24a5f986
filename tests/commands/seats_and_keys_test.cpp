// SPDX-License-Identifier: MIT
// Seating, the click on a seat's stack, the tool-tip switch and the keyboard.

#include "betting_fixture.h"
#include "key_map.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks seating, stack clicks, hints and keys by what the fake board ends up showing and, where
// the order of steps matters, by its recorded calls. Seating runs from a table of cases through
// ApplySeating, and the key map is tested alone before keys are sent through the dispatcher. The
// later tests turn on three states that can differ: the table's placing or pulling mode, the
// board's cursor and its copper mode. Shift goes by the cursor, while a click on a spot follows
// the table's mode and the copper.
struct SeatingCase {
    std::string name;
    std::vector<int> seated;
    Seat currentBefore;
    // The lowest seated seat, even if the current one is still taken; with nobody seated it stays
    // as it was.
    Seat currentAfter;
    // True in the cases with two or more seated; one player alone needs no ring.
    bool ringVisible;
    std::optional<Seat> ringSeat;  // none when the ring is not moved
};

class SeatingTest : public BettingFixture, public ::testing::WithParamInterface<SeatingCase> {};

TEST_P(SeatingTest, ShowsSeatedStacksAndMakesTheLowestCurrent) {
    const SeatingCase& c = GetParam();
    settings.seatOccupied.fill(false);
    for (const int seat : c.seated) {
        settings.seatOccupied[seat] = true;
    }
    table.SetCurrentSeat(c.currentBefore);
    // Starts from the opposite value, so the check fails if ApplySeating leaves the ring's
    // visibility alone.
    board.ringVisible = !c.ringVisible;

    seats.ApplySeating(settings);

    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(board.stackVisible[seat], settings.seatOccupied[seat]) << "seat " << int{seat};
    }
    EXPECT_EQ(current(), c.currentAfter);
    EXPECT_EQ(board.ringVisible, c.ringVisible);
    EXPECT_EQ(board.ringSeat, c.ringSeat);
    // Seating changes stacks and ring only; the spots must not be redrawn.
    EXPECT_EQ(board.count("RedrawAllSpots"), 0u);
    EXPECT_EQ(board.count("RedrawSpot"), 0u);
}

// OneAndThreeWhileThree moves the turn from 3 to 1 although 3 is still seated. OnlyFour makes seat
// 4 current without placing the ring.
INSTANTIATE_TEST_SUITE_P(
    Seats, SeatingTest,
    ::testing::Values(SeatingCase{"TwoAndFive", {2, 5}, 0, 2, true, 2},
                      SeatingCase{"OnlyFour", {4}, 0, 4, false, std::nullopt},
                      SeatingCase{"OneAndThreeWhileThree", {1, 3}, 3, 1, true, 1},
                      SeatingCase{"Nobody", {}, 3, 3, false, std::nullopt},
                      SeatingCase{"Everybody", {0, 1, 2, 3, 4, 5, 6}, 6, 0, true, 0}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(BettingFixture, StackClickRunsItsStepsInOrder) {
    // With seat 4 alone the ring is hidden, and the click below still places it without showing
    // it.
    settings.seatOccupied = {false, false, false, false, true, false, false};
    seats.ApplySeating(settings);
    Checks(4) = 37;
    table.AdjustChecks(4, 0);
    // With this set, the click clears the old line before it writes its own; the other way round
    // would wipe the new one.
    table.SetClearLogOnBet(true);
    board.AppendLogLine("Sky player ends 37");
    forgetCalls();

    seats.LabelCheckClick(4);

    // The pull items are switched off because seat 4 has no bets.
    EXPECT_THAT(
        board.viewCalls,
        ElementsAre("PlaceRing 4", "RedrawAllSpots", "SetPullBetsCaption &Pull Bets",
                    "SetPullLabelText &Place", "SetCursorNumber 5", "SetPlaceButtonVisible 1",
                    "SetPullButtonVisible 0", "SetPullItemsEnabled 0", "ClearLog",
                    "AppendLogLine Sky player has 37"));
    EXPECT_FALSE(board.ringVisible);
    // The click clears the log but does not use up the setting.
    EXPECT_TRUE(table.state().ClearLogOnBet);
}

TEST_F(BettingFixture, StackClickMakesTheSeatCurrentInPlacingMode) {
    bet(1, kAce) = 4;
    // The table's mode and what the board shows are set separately, so both are put into pulling.
    table.SetPlacingMode(false);
    betting.ShowBettingMode(false);

    seats.LabelCheckClick(1);

    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(table.state().PlacingMode);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
    // Seat 1 has a bet on the ace, so there is something to pull.
    EXPECT_TRUE(board.pullItemsEnabled);
    // The purse still has 100 because the bet was written straight into the ledger.
    EXPECT_THAT(board.log(), ElementsAre("Brass player has 100"));
}

TEST_F(BettingFixture, StackClickLeavesCopperArmedUnderTheCoinCursor) {
    bet(0, kAce) = 4;
    betting.ButtonCopperClick();

    seats.LabelCheckClick(0);
    EXPECT_TRUE(board.copperMode);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);

    // Copper mode outlived the cursor's reset, so this click coppers the bet of 4 instead of
    // adding to it.
    betting.betareaClick(kAce);
    EXPECT_TRUE(Coppered(0, kAce));
    EXPECT_EQ(bet(0, kAce), 4);
}

TEST_F(BettingFixture, HintsSetTheToolTipSwitch) {
    // The fake board starts with tool tips on, so going through false first proves that the switch
    // is really set.
    for (const bool hints : {false, true}) {
        settings.hints = hints;
        seats.ApplyHints();
        EXPECT_EQ(board.toolTipsEnabled, hints);
    }
}

struct KeyCase {
    std::string name;
    int key;
    std::optional<BoardCommand> command;
};

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, MapsMainKeyboardKeysToCommands) {
    EXPECT_EQ(CommandForKey(GetParam().key, false), GetParam().command);
    // With the flag true, as for the keypad, even a mapped key gives no command.
    EXPECT_EQ(CommandForKey(GetParam().key, true), std::nullopt);
}

constexpr BoardCommand spotKey(SpotIndex spot) {
    return betOnSpot(spot);
}

// A digit's spot is one less than the digit: 2 is spot 1 and 9 is spot 8. Shift has no entry
// because its toggle is decided outside this map.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(KeyCase{"A", Qt::Key_A, spotKey(0)}, KeyCase{"Two", Qt::Key_2, spotKey(1)},
                      KeyCase{"Five", Qt::Key_5, spotKey(4)},
                      KeyCase{"Nine", Qt::Key_9, spotKey(8)}, KeyCase{"T", Qt::Key_T, spotKey(9)},
                      KeyCase{"J", Qt::Key_J, spotKey(10)}, KeyCase{"Q", Qt::Key_Q, spotKey(11)},
                      KeyCase{"K", Qt::Key_K, spotKey(12)}, KeyCase{"H", Qt::Key_H, spotKey(13)},
                      KeyCase{"C", Qt::Key_C, BoardCommand{CommandKind::Copper}},
                      KeyCase{"P", Qt::Key_P, BoardCommand{CommandKind::PullBets}},
                      KeyCase{"Zero", Qt::Key_0, std::nullopt},
                      KeyCase{"One", Qt::Key_1, std::nullopt},
                      KeyCase{"N", Qt::Key_N, BoardCommand{CommandKind::NextSeat}},
                      KeyCase{"B", Qt::Key_B, BoardCommand{CommandKind::PreviousSeat}},
                      KeyCase{"D", Qt::Key_D, BoardCommand{CommandKind::Deal}},
                      KeyCase{"X", Qt::Key_X, std::nullopt},
                      KeyCase{"Shift", Qt::Key_Shift, std::nullopt},
                      KeyCase{"At", Qt::Key_At, std::nullopt}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(BettingFixture, ShiftTogglesCopperByTheCursor) {
    // The return value is false although the toggle ran; only a key with a mapped command gives
    // true.
    EXPECT_FALSE(commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false));
    EXPECT_EQ(board.cursor, BoardCursor::CopperArmed);
    EXPECT_TRUE(board.copperMode);

    commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
    EXPECT_FALSE(board.copperMode);
    EXPECT_TRUE(table.state().PlacingMode);
}

TEST_F(BettingFixture, ShiftInPullingModeDisarmsAndKeepsPulling) {
    bet(0, kAce) = 4;
    betting.ItemPullBetsClick();
    ASSERT_EQ(board.cursor, BoardCursor::Pulling);

    commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);
    // Shift takes the Pulling cursor to Placing without arming the copper. The table is still
    // pulling, so the click below lowers the bet from 4 to 2.
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
    EXPECT_FALSE(board.copperMode);

    betting.betareaClick(kAce);
    EXPECT_EQ(bet(0, kAce), 2);
}

TEST_F(BettingFixture, ShiftThenAPlacesInPlacingMode) {
    bet(0, kAce) = 4;
    commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);

    // The first Shift armed the copper. This key-down carries Shift too, so it toggles the copper
    // off before betting, and the 4 grows by 2 to 6 uncoppered.
    EXPECT_TRUE(commands.keyDown(Qt::Key_A, Qt::ShiftModifier, false));

    EXPECT_FALSE(board.copperMode);
    EXPECT_EQ(board.cursor, BoardCursor::Placing);
    EXPECT_EQ(bet(0, kAce), 6);
    EXPECT_FALSE(Coppered(0, kAce));
}

TEST_F(BettingFixture, ShiftThenACoppersInPullingMode) {
    bet(0, kAce) = 4;
    betting.ItemPullBetsClick();
    commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);

    // The first Shift only took the cursor from Pulling to Placing, so the toggle in this key-down
    // arms the copper and the A then coppers the bet. The copper is spent, and the table goes on
    // pulling.
    commands.keyDown(Qt::Key_A, Qt::ShiftModifier, false);

    EXPECT_TRUE(Coppered(0, kAce));
    EXPECT_EQ(bet(0, kAce), 4);
    EXPECT_FALSE(board.copperMode);
    EXPECT_FALSE(table.state().PlacingMode);
    EXPECT_THAT(board.log(), ElementsAre("Ace bet coppered"));
}

TEST_F(BettingFixture, ShiftRuleNeedsShiftAlone) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool toggles;
    };
    for (const Case c :
         {Case{Qt::ShiftModifier | Qt::ControlModifier, false},
          Case{Qt::ShiftModifier | Qt::AltModifier, false}, Case{Qt::NoModifier, false},
          Case{Qt::ControlModifier, false}, Case{Qt::ShiftModifier | Qt::KeypadModifier, true}}) {
        // The toggle depends on the cursor, so a case must not inherit the last one's result.
        board.cursor = BoardCursor::Placing;
        board.copperMode = false;
        commands.keyDown(Qt::Key_Shift, c.modifiers, false);
        EXPECT_EQ(board.copperMode, c.toggles) << c.modifiers.toInt();
    }
}

TEST_F(BettingFixture, ModifiersPlayNoPartInTheKeyMap) {
    EXPECT_TRUE(commands.keyDown(Qt::Key_K, Qt::ControlModifier, false));
    // One key press stakes 2, which takes the purse from 100 to 98.
    EXPECT_EQ(bet(0, kKing), 2);
    EXPECT_THAT(board.log(), ElementsAre("King bet placed 2", "Tin player has 98"));

    EXPECT_TRUE(commands.keyDown(Qt::Key_C, Qt::AltModifier, false));
    EXPECT_TRUE(board.copperMode);
    EXPECT_TRUE(commands.keyDown(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, false));
    EXPECT_FALSE(table.state().PlacingMode);
}

TEST_F(BettingFixture, KeypadDigitsAndUnmappedKeysDoNothing) {
    for (const int key : {Qt::Key_2, Qt::Key_5, Qt::Key_9}) {
        EXPECT_FALSE(commands.keyDown(key, Qt::KeypadModifier, true));
    }
    EXPECT_FALSE(commands.keyDown(Qt::Key_Space, Qt::NoModifier, false));
    // Both records must be empty: not even a redraw may follow a key that is not taken.
    EXPECT_THAT(board.viewCalls, IsEmpty());
    EXPECT_THAT(board.calls(), IsEmpty());
}

}  // namespace
}  // namespace dd::test
