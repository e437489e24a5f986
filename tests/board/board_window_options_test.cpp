// SPDX-License-Identifier: MIT
// Edit, Options: the modal dialog, and what the board applies after OK or leaves after Cancel.

#include "board_window_fixture.h"
#include "game_log.h"
#include "option_dlg.h"
#include "spot_display.h"
#include "table_set_up.h"
#include "tooltip_switch.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>

namespace dd::test {
namespace {

// Adds a way to answer the options dialog from a test. ItemOptionsClick() returns only after the
// modal dialog has closed, so the answer has to be queued with answerOptions() before that call,
// once for each opening.
class BoardOptionsTest : public BoardWindowTest {
protected:
    // Answers the modal dialog once it is open: edit its controls, then press a button.
    void answerOptions(std::function<void(QDialog&)> edit, const char* button) {
        // A zero timer fires when events are next processed, which in these tests happens in the
        // dialog's own loop. The lambda holds copies because answerOptions() has returned by then;
        // the button name must outlive the wait, as a string literal does.
        QTimer::singleShot(0, [edit, button] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            edit(*dialog);
            // Pressing the button ends the modal loop, which lets the waiting ItemOptionsClick()
            // return.
            dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }

    // Sets the state instead of toggling it, so the result does not depend on how the box stood
    // before.
    static void check(QDialog& dialog, const char* name, bool on) {
        dialog.findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(on);
    }
};

// Start-up leaves the dialog unbuilt; built on the first Edit, Options, it shows what the
// settings file loaded and the board's check icons, as one built at start-up would.
TEST_F(BoardOptionsTest, DialogBuiltOnFirstUseShowsTheLoadedSettings) {
    // The file has to be in place before start(), which loads it.
    writeSettings(
        "[Nevada]\nfowl=teal\nfritter=9\nfriend=5\nfirkin=1\n"
        "[Kettle]\ndrunk=1\ncheque=250\n[Anvil]\ndrunk=0\n[Wagon]\ndrunk=1\n");
    start();
    EXPECT_EQ(board().findChild<OptionDlg*>(), nullptr) << "built before it was asked for";

    answerOptions(
        [this](QDialog& dialog) {
            EXPECT_EQ(dialog.parent(), &board());
            EXPECT_EQ(dialog.findChild<QSpinBox*>(QStringLiteral("EditBet"))->value(), 5);
            const QList<QRadioButton*> modes = dialog.findChildren<QRadioButton*>();
            // Guards the index below. A fatal assertion leaves only this lambda, so
            // answerOptions() still presses Cancel and the test does not hang in the dialog.
            ASSERT_EQ(modes.size(), 3);
            EXPECT_TRUE(modes[1]->isChecked());
            for (Seat seat = 0; seat < kSeatCount; ++seat) {
                const QString box = QStringLiteral("CheckBox%1").arg(seat);
                EXPECT_EQ(dialog.findChild<QCheckBox*>(box)->isChecked(), seat == 2 || seat == 5)
                    << int(seat);
                const QString image = QStringLiteral("ImageCheck%1").arg(seat);
                EXPECT_EQ(dialog.findChild<QLabel*>(image)->pixmap().toImage(),
                          board().checkIcons()[seat].toImage())
                    << int(seat);
            }
        },
        "ButtonCancel");
    board().ItemOptionsClick();
    // The dialog is still a child of the board after Cancel has closed it, and there is just one.
    EXPECT_EQ(board().findChildren<OptionDlg*>().size(), 1);
}

TEST_F(BoardOptionsTest, OkAppliesLabelsSeatingAndHints) {
    start();
    answerOptions(
        [](QDialog& dialog) {
            check(dialog, "CheckHints", false);
            check(dialog, "CheckLabels", false);
            check(dialog, "CheckBox2", true);
            check(dialog, "CheckBox5", true);
        },
        "ButtonOK");
    board().ItemOptionsClick();

    EXPECT_FALSE(board().tooltips().enabled());
    for (const char* label :
         {"LabelPlayer", "LabelBanker", "LabelCopper", "LabelPull", "LabelTurn"}) {
        EXPECT_FALSE(control(label)->isVisible()) << label;
    }
    // Seat 0 was not ticked above: it is already seated at start-up and stays the current seat
    // when seats 2 and 5 join it.
    EXPECT_EQ(board().table().state().CurrentSeat, 0);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const bool seated = seat == 0 || seat == 2 || seat == 5;
        EXPECT_EQ(board().spotDisplay().stackImage(seat)->isVisible(), seated) << int(seat);
    }
    EXPECT_TRUE(board().spotDisplay().ring()->isVisible());
    EXPECT_EQ(board().spotDisplay().ring()->x(), 12);
}

// The dialog reports the seat; the window gives its bets back before the seating changes.
TEST_F(BoardOptionsTest, OkGivesALeavingSeatItsBetsBack) {
    start();
    // The first opening only seats player 1, so that there is a seat to leave in the second.
    answerOptions([](QDialog& dialog) { check(dialog, "CheckBox1", true); }, "ButtonOK");
    board().ItemOptionsClick();
    Table& table = board().table();
    // The bet and the purse are booked separately: 10 goes on spot 5 and 10 comes off the 100
    // checks, leaving 90. The refund must bring the purse back to exactly 100.
    table.AddToBet(1, 5, 10);
    table.AdjustChecks(1, -10);

    // The reply to the question asked when a seat with bets leaves; it must be queued before the
    // dialog opens, as the question comes up during ItemOptionsClick().
    prompts.answers = {true};
    answerOptions([](QDialog& dialog) { check(dialog, "CheckBox1", false); }, "ButtonOK");
    board().ItemOptionsClick();

    EXPECT_EQ(table.purses()[1].Checks, 100);
    EXPECT_EQ(table.SumOfBets(1), 0);
    EXPECT_FALSE(board().spotDisplay().stackImage(1)->isVisible());
    // No other seat has a bet on spot 5, so its amount disappears with the refund.
    EXPECT_FALSE(board().spotDisplay().amount(5)->isVisible());
}

TEST_F(BoardOptionsTest, OkGivesALeavingSeatTheStakeOfItsCallOfTheTurnBack) {
    start();
    answerOptions([](QDialog& dialog) { check(dialog, "CheckBox1", true); }, "ButtonOK");
    board().ItemOptionsClick();
    Table& table = board().table();
    // Three ranks left for the last turn, so that it may be called in more than one order.
    const std::array<Card, 3> lastCards{Card{0}, Card{1}, Card{2}};
    auto& deck = TableSetUp(table).state().Deck;
    // The card at index 0 is out before the first turn, so it cannot be one of the last three. The
    // deal is started again until another card lies there.
    while (std::find(lastCards.begin(), lastCards.end(), deck[0]) != lastCards.end()) {
        table.StartDeal();
    }
    for (std::size_t i = 0; i < lastCards.size(); ++i) {
        // The first card and 24 turns of two cards use up indexes 0 to 48, so the last three cards
        // lie at 49, 50 and 51. Swapping keeps every card in the deck exactly once, and each
        // search sees the deck as the earlier swaps left it.
        std::iter_swap(deck.begin() + 49 + static_cast<std::ptrdiff_t>(i),
                       std::find(deck.begin(), deck.end(), lastCards[i]));
    }
    for (int turn = 0; turn < 24; ++turn) {
        table.PlayTurn();
    }
    const std::vector<CallOrder> orders = table.PossibleTurnCalls();
    // Stops the test if the arranged deck does not offer a choice of orders, and guards front()
    // below against an empty list.
    ASSERT_GE(orders.size(), 2u);
    ASSERT_TRUE(table.CallTheTurn(1, orders.front()));

    prompts.answers = {true};
    answerOptions([](QDialog& dialog) { check(dialog, "CheckBox1", false); }, "ButtonOK");
    board().ItemOptionsClick();

    EXPECT_FALSE(table.CallOf(1).standing);
    // The stake of the call is back in the purse, which again holds the full 100.
    EXPECT_EQ(table.purses()[1].Checks, 100);
    EXPECT_TRUE(
        board().gameLog().lines().contains(QStringLiteral("Brass player withdraws the call")));
}

TEST_F(BoardOptionsTest, LabelsBackOnBeforeTheFirstTurnKeepTheBankerLabelHidden) {
    start();
    // Labels are switched off first so that OK really turns them on instead of confirming a
    // setting that already held.
    settings().labels = false;
    board().ApplyLabels();
    answerOptions([](QDialog& dialog) { check(dialog, "CheckLabels", true); }, "ButtonOK");
    board().ItemOptionsClick();

    EXPECT_TRUE(control("LabelPlayer")->isVisible());
    EXPECT_FALSE(control("LabelBanker")->isVisible());
    EXPECT_TRUE(control("LabelPull")->isVisible());
}

TEST_F(BoardOptionsTest, CancelChangesNothing) {
    start();
    // The boxes do change inside the dialog before Cancel, so a dialog that wrote each edit
    // straight to the settings would fail the checks below.
    answerOptions(
        [](QDialog& dialog) {
            check(dialog, "CheckHints", false);
            check(dialog, "CheckBox3", true);
        },
        "ButtonCancel");
    board().ItemOptionsClick();

    EXPECT_TRUE(board().tooltips().enabled());
    EXPECT_FALSE(settings().seatOccupied[3]);
    EXPECT_FALSE(board().spotDisplay().stackImage(3)->isVisible());
}

}  // namespace
}  // namespace dd::test
