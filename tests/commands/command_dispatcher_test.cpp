// SPDX-License-Identifier: MIT
// The dispatcher: each command runs once, and the views hear of every change of the table.

#include "betting_fixture.h"
#include "key_map.h"

#include <gmock/gmock.h>

#include <vector>

namespace dd::test {
namespace {

// Sends commands in by dispatch, by key and by focus change, then checks the table, the fake board
// and a count of tableChanged signals. The count tells commands that change the table from those
// that only ask or move the cursor. Positions are written straight into the ledger and purses,
// which emits no signal, so a count covers only what went through the dispatcher. A second signal,
// commandRun, is followed where the question keys are tested.
class DispatcherTest : public BettingFixture {
protected:
    void SetUp() override {
        QObject::connect(&commands, &CommandDispatcher::tableChanged, [this] { ++changes; });
    }
    int changes = 0;
};

TEST_F(DispatcherTest, EveryCommandButTheShiftToggleTellsTheViews) {
    const BoardCommand told[] = {
        betOnSpot(0),          {CommandKind::PullBets}, {CommandKind::PullAll},
        {CommandKind::Copper}, {CommandKind::Deal},     {CommandKind::NextSeat},
        takeSeat(0),           {CommandKind::NewGame}};
    for (const BoardCommand& command : told) {
        // The commands share one table, so each is measured from the count just before it; one
        // that signals twice or not at all then fails under its own kind.
        const int before = changes;
        commands.dispatch(command);
        EXPECT_EQ(changes, before + 1) << static_cast<int>(command.kind);
    }
    commands.dispatch({CommandKind::CopperByCursor});
    // Still 8, the length of the list: the toggle added nothing, though copper mode is on after
    // it.
    EXPECT_EQ(changes, static_cast<int>(std::size(told)));
    EXPECT_TRUE(board.copperMode);
}

TEST_F(DispatcherTest, TheDealKeyPlaysATurnAndTellsTheViewsOnce) {
    EXPECT_TRUE(commands.keyDown(Qt::Key_D, Qt::NoModifier, false));
    EXPECT_EQ(table.turnsPlayed(), 1);
    // One turn takes the deck position from 0 to 2.
    EXPECT_EQ(table.state().DeckPosition, 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(DispatcherTest, ShiftWithAKeyGivesTheToggleThenTheKeysCommand) {
    EXPECT_THAT(commandsForKeyDown(Qt::Key_A, Qt::ShiftModifier, false),
                ::testing::ElementsAre(BoardCommand{CommandKind::CopperByCursor}, betOnSpot(0)));
    // Ctrl beside Shift drops the toggle but keeps the bet.
    EXPECT_THAT(commandsForKeyDown(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, false),
                ::testing::ElementsAre(betOnSpot(0)));
    EXPECT_THAT(commandsForKeyDown(Qt::Key_Shift, Qt::ShiftModifier, false),
                ::testing::ElementsAre(BoardCommand{CommandKind::CopperByCursor}));
    // Qt reports Shift+Tab as Key_Backtab with Shift still set; it must not add a toggle to the
    // one the Shift key-down gave.
    EXPECT_THAT(commandsForKeyDown(Qt::Key_Backtab, Qt::ShiftModifier, false),
                ::testing::IsEmpty());
}

TEST_F(DispatcherTest, OnlyTheSeatAndDealKeysActBoardWide) {
    // Gives N a seat to move to; B then comes back to 0.
    settings.seatOccupied[3] = true;
    EXPECT_FALSE(commands.boardWideKeyDown(Qt::Key_A, false));
    EXPECT_FALSE(commands.boardWideKeyDown(Qt::Key_P, false));
    EXPECT_FALSE(commands.boardWideKeyDown(Qt::Key_C, false));
    EXPECT_EQ(table.ledger().Bets[0][0], 0);
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(commands.boardWideKeyDown(Qt::Key_N, false));
    EXPECT_EQ(current(), 3);
    EXPECT_TRUE(commands.boardWideKeyDown(Qt::Key_B, false));
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(commands.boardWideKeyDown(Qt::Key_D, false));
    EXPECT_EQ(table.turnsPlayed(), 1);
    EXPECT_EQ(changes, 3);
}

// S and R ask; they reach the screen readers' announcer alone, from anywhere on the board.
TEST_F(DispatcherTest, TheQuestionKeysAreToldToTheAnnouncerAndChangeNothing) {
    std::vector<BoardCommand> run;
    QObject::connect(&commands, &CommandDispatcher::commandRun,
                     [&run](const BoardCommand& command) { run.push_back(command); });
    EXPECT_TRUE(commands.boardWideKeyDown(Qt::Key_S, false));
    EXPECT_TRUE(commands.keyDown(Qt::Key_R, Qt::NoModifier, false));
    EXPECT_THAT(run, ::testing::ElementsAre(BoardCommand{CommandKind::Status},
                                            BoardCommand{CommandKind::CaseKeeper}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(table.state().DeckPosition, 0);

    // commandRun also reports the copper toggle, which tableChanged passes over.
    commands.dispatch({CommandKind::CopperByCursor});
    EXPECT_EQ(run.back(), BoardCommand{CommandKind::CopperByCursor});
}

// Shift+Tab: the Shift key-down toggled the copper, the focus then moved back; the copper and
// the cursor are as before, in placing and in pulling mode. Once Shift is up, a later focus
// change by Shift+Tab's reason alone changes nothing.
TEST_F(DispatcherTest, ShiftTabLeavesTheCopperAsItWas) {
    for (const bool pulling : {false, true}) {
        SCOPED_TRACE(pulling ? "pulling" : "placing");
        bet(0, kAce) = pulling ? 4 : 0;
        if (pulling) {
            betting.ItemPullBetsClick();
        }
        const BoardCursor cursor = board.cursor;
        // An odd number of toggles leaves the cursor changed, so the restore has work to do. From
        // Pulling it goes to Placing, CopperArmed and Placing; one more toggle would give
        // CopperArmed, so focusMovedBack has to bring back the cursor from before the press.
        commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);
        commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);  // an auto-repeat
        commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);
        ASSERT_NE(board.cursor, cursor);
        commands.focusMovedBack();
        EXPECT_EQ(board.cursor, cursor);
        EXPECT_FALSE(board.copperMode);
        commands.keyUp(Qt::Key_Shift);
    }
    // The pulling pass ended with the Pulling cursor, from which Shift would not arm the copper.
    board.cursor = BoardCursor::Placing;
    commands.keyDown(Qt::Key_Shift, Qt::ShiftModifier, false);
    commands.keyUp(Qt::Key_Shift);
    ASSERT_TRUE(board.copperMode);
    commands.focusMovedBack();
    EXPECT_TRUE(board.copperMode);
    // ItemPullBetsClick was called on betting directly, so it is not counted either.
    EXPECT_EQ(changes, 0);
}

TEST_F(DispatcherTest, ALeavingSeatTakesItsBetsHome) {
    settings.seatOccupied[1] = true;
    bet(1, kAce) = 6;
    Checks(1) = 10;
    commands.dispatch(seatLeaves(1));
    EXPECT_EQ(bet(1, kAce), 0);
    // The 6 from the ace joins the 10 in the purse.
    EXPECT_EQ(table.purses()[1].Checks, 16);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace dd::test
