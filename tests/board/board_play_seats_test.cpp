// SPDX-License-Identifier: MIT
// Seats on the real board: the ring, a click on a stack, and what the spots show after it.

#include "board_play_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include <utility>
#include <vector>

namespace dd::test {
namespace {

// Starts boards with chosen seats playing, clicks stacks, spots and the options dialog, and checks
// which seat is current, where the ring stands and what the log and the spots show. A stack click
// makes its seat current, cuts the log to that player's line and returns to placing; later spot
// clicks then bet for that seat, 2 checks at a time. Confirmed options choose the lowest seated
// seat again, and the mode is kept only if that seat was current before.
TEST_F(BoardPlayTest, TheRingMarksTheCurrentSeatOnlyWithTwoSeatsOrMore) {
    struct Case {
        const char* seats;
        Seat current;
        Seat clicked;
        bool ringShown;
        int ringLeftAfterClick;
        const char* line;
    };
    // Seat 0 is off in both cases, so the lowest seated seat starts as the current one. The ring's
    // left edge is 16 + 40 * seat - 4: 212 for seat 5, and 172 for seat 4, where it is placed
    // although a lone seat keeps it hidden.
    const Case cases[] = {
        {"[Anvil]\ndrunk=0\n[Kettle]\ndrunk=1\n[Wagon]\ndrunk=1\n", 2, 5, true, 212,
         "Lime player has 100"},
        {"[Anvil]\ndrunk=0\n[Mesquite]\ndrunk=1\n", 4, 4, false, 172, "Sky player has 100"},
    };
    for (const Case& c : cases) {
        startWith(c.seats);
        QWidget* ring = board().spotDisplay().ring();
        EXPECT_EQ(board().table().state().CurrentSeat, c.current);
        EXPECT_EQ(ring->isVisible(), c.ringShown);
        if (c.ringShown) {
            EXPECT_EQ(ring->geometry(), QRect(16 + 40 * c.current - 4, 320, 40, 32));
        }

        clickStack(c.clicked);
        EXPECT_EQ(board().table().state().CurrentSeat, c.clicked);
        EXPECT_EQ(ring->isVisible(), c.ringShown);
        EXPECT_EQ(ring->x(), c.ringLeftAfterClick);
        EXPECT_EQ(ring->y(), 320);
        EXPECT_EQ(logLines(), QStringList{QString::fromLatin1(c.line)});
    }
}

TEST_F(BoardPlayTest, AStackClickClearsTheLogAndTheSpotsShowThatSeatsBetsFirst) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\ncheque=20\n");
    clickCoin(0);
    clickCoin(0);
    clickCoin(5);
    // Each bet logs two lines, the placing and the checks left, so three bets make six.
    ASSERT_EQ(logLines().size(), 6);

    clickStackLabel(1);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Brass player has 20")});
    EXPECT_EQ(amountText(0), QStringLiteral("4"));  // Tin's, while Brass has none there
    // Brass's own 2 now takes the place of Tin's 4 on the spot, while the ledger keeps both.
    clickCoin(0);
    EXPECT_EQ(amountText(0), QStringLiteral("2"));
    EXPECT_EQ(ledger().Bets[1][0], 2);
    EXPECT_EQ(ledger().Bets[0][0], 4);
    EXPECT_EQ(stackText(1), QStringLiteral("18"));

    // Tin staked 3 * 2 checks, so 100 - 6 = 94 are left.
    clickStack(0);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Tin player has 94")});
    EXPECT_EQ(amountText(0), QStringLiteral("4"));
    EXPECT_EQ(board().spotDisplay().ring()->x(), 12);
}

TEST_F(BoardPlayTest, AfterATurnAStackClickAndTheNextSpotClickBothClearTheLog) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickCoin(13);
    click("ButtonTurn");
    // The turn leaves the log to be cleared by the next spot click, and the stack click does not
    // use that up: the line with Brass's 100 goes when the Four bet is placed. The second bet then
    // adds its two lines to those two.
    clickStack(1);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Brass player has 100")});
    clickCoin(3);
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("Four bet placed 2"),
                                       QStringLiteral("Brass player has 98")}));
    clickCoin(3);
    EXPECT_EQ(logLines().size(), 4);
}

TEST_F(BoardPlayTest, AStackClickReturnsToPlacingAndLeavesCopperArmed) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickCoin(7);
    // The bet on spot 7 gives the button something to pull. A click on the current seat's own
    // stack is enough to return to placing.
    click("ButtonPlace");
    clickStack(0);
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on");

    click("ButtonCopper");
    // Only the cursor falls back to 5: the copper stays armed through both stack clicks until the
    // click on Tin's bet uses it up.
    clickStack(1);
    EXPECT_EQ(modes(), "placing armed cursor 5 ButtonPlace &Place &Pull Bets items off");
    clickStack(0);
    clickCoin(7);
    EXPECT_TRUE(ledger().Coppered[0][7]);
    EXPECT_EQ(logLines().last(), QStringLiteral("Eight bet coppered"));
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on");
}

TEST_F(BoardPlayTest, ConfirmedOptionsMakeTheLowestSeatedSeatCurrentAgain) {
    startWith("[Anvil]\ndrunk=0\n[Harness]\ndrunk=1\n[Lantern]\ndrunk=1\n");
    clickCoin(0);
    clickStack(3);
    clickCoin(0);
    clickCoin(0);
    ASSERT_EQ(amountText(0), QStringLiteral("4"));

    // Queued before the menu click, which does not return until the modal dialog closes; the timer
    // fires in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    clickMenu("ItemOptions");

    EXPECT_EQ(board().table().state().CurrentSeat, 1);
    EXPECT_TRUE(board().spotDisplay().ring()->isVisible());
    // Seat 1 puts the ring at 16 + 40 - 4 = 52.
    EXPECT_EQ(board().spotDisplay().ring()->x(), 52);
    EXPECT_EQ(amountText(0), QStringLiteral("2"));  // redrawn for Brass
}

// Confirms the options dialog once it is open, with the seat boxes set as given. The timer
// keeps its own copy: an initializer list's elements die with the call.
void confirmOptionsWith(std::vector<std::pair<Seat, bool>> seats) {
    QTimer::singleShot(0, [seats = std::move(seats)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Seats not listed keep their boxes as the dialog opened with them.
        for (const auto& [seat, seated] : seats) {
            dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(seat))
                ->setChecked(seated);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
}

// Tin bets and pulls, then leaves: Brass, with no bets, must not be left pulling.
TEST_F(BoardPlayTest, ANewCurrentSeatAfterOptionsIsPlacingWithItsOwnPullItems) {
    // Tin plays without being named in the settings and, as the lowest seat, is current.
    startWith("[Harness]\ndrunk=1\n");
    clickCoin(0);
    clickMenu("ItemPullBets");
    ASSERT_EQ(modes(), "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets items on");

    confirmOptionsWith({{0, false}});
    clickMenu("ItemOptions");  // the leave question is answered Yes

    EXPECT_EQ(board().table().state().CurrentSeat, 1);
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");
    // Drops the leave question, so that a prompt found below can only come from Brass's click.
    prompts.clear();
    clickCoin(0);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(ledger().Bets[1][0], 2);
}

TEST_F(BoardPlayTest, TheSameCurrentSeatAfterOptionsKeepsItsMode) {
    startWith("");
    clickCoin(0);
    clickMenu("ItemPullBets");
    // Seat 3 joins above Tin, so the lowest seated seat is still 0 and pulling goes on.
    confirmOptionsWith({{3, true}});
    clickMenu("ItemOptions");
    EXPECT_EQ(modes(), "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets items on");
}

}  // namespace
}  // namespace dd::test
