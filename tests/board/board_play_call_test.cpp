// SPDX-License-Identifier: MIT
// Edit, Call the Turn on the real board: when the item works, the modal dialog, the call's
// stake and its settlement at the last turn.

#include "board_play_fixture.h"
#include "call_turn_dialog.h"
#include "cards.h"
#include "recorded_accessible_events.h"
#include "table_set_up.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace dd::test {
namespace {

// Plays a real deal up to its last turn with three chosen cards left, then calls their order
// through the modal dialog and checks the stake, the log and the settlement. The usual path is
// startWith, playToLastTurn, answerCall and then the menu item. The answer has to be queued before
// the item is triggered, because the trigger returns only once the dialog has closed. The tests
// read the dialog's widgets by object name inside the queued answer and compare the results
// afterwards.
class BoardCallTest : public BoardPlayTest {
protected:
    // Puts these cards last in the box of the deal on the table and plays its first 24 turns.
    void playToLastTurn(Card player, Card banker, Card hock) {
        Table& table = board().table();
        auto& deck = TableSetUp(table).state().Deck;
        // Each shuffle starts from the last deal's order, so a new deal soon shows another soda.
        while (deck[0] == banker || deck[0] == player || deck[0] == hock) {
            table.StartDeal();
        }
        for (const auto& [position, card] : {std::pair{49, player}, {50, banker}, {51, hock}}) {
            // Swapping keeps the deck complete, with each card still in it once. A later swap
            // cannot disturb an earlier one, since the card it looks for is not among those
            // already put in place.
            std::iter_swap(deck.begin() + position, std::find(deck.begin(), deck.end(), card));
        }
        for (int turn = 0; turn < 24; ++turn) {
            click("ButtonTurn");
        }
    }

    // Answers the modal dialog once it opens.
    void answerCall(std::function<void(CallTurnDialog&)> answer) {
        // A zero timer does not fire here but in the event loop that the dialog runs, when it is
        // already the active modal widget. The answer must close the dialog, or the click that
        // opened it would not return. The answers may capture a test's locals by reference because
        // that click outlasts them.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<CallTurnDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no Call the Turn dialog";
            answer(*dialog);
        });
    }

    static QStringList orders(CallTurnDialog& dialog) {
        QStringList texts;
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
        }
        return texts;
    }

    // The text must match a row exactly, ranks spelled out and parted by a comma and a space. For
    // a text that no row has, value(0) gives null instead of reading past the end of the empty
    // result.
    static void chooseAndCall(CallTurnDialog& dialog, const QString& order) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        list->setCurrentItem(list->findItems(order, Qt::MatchExactly).value(0));
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonCall"))->click();
    }

    static QString text(CallTurnDialog& dialog, const char* label) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }

    QAction* callItem() { return control<QAction>("ItemCallTurn"); }
};

// The item is tested on both sides of its one chance: off at the start of the deal, on before the
// last turn and off again after it.
TEST_F(BoardCallTest, TheItemWorksOnlyWithThreeCardsLeft) {
    startWith("[Anvil]\ndrunk=1\n");
    EXPECT_FALSE(callItem()->isEnabled());
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    EXPECT_TRUE(callItem()->isEnabled());
    click("ButtonTurn");
    EXPECT_FALSE(callItem()->isEnabled());
}

TEST_F(BoardCallTest, ARightCallIsMadeInTheDialogAndPaidAtTheLastTurn) {
    startWith("[Anvil]\ndrunk=1\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    QStringList shown;
    QString stake;
    QString title;
    // Only reads and stores inside the dialog; the comparisons wait until it has closed, so a
    // failed one cannot leave it open.
    answerCall([&](CallTurnDialog& dialog) {
        title = dialog.windowTitle();
        shown = orders(dialog);
        stake = text(dialog, "LabelCallStake");
        chooseAndCall(dialog, QStringLiteral("Five, Ace, King"));
    });
    // Built by the first call, not with the board.
    EXPECT_EQ(board().findChild<CallTurnDialog*>(), nullptr);
    clickMenu("ItemCallTurn");

    EXPECT_EQ(title, QStringLiteral("Call the Turn"));
    // Three different ranks give six orders, listed by rank from the Ace up, not in the order in
    // which the cards lie in the box.
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Ace, Five, King"), QStringLiteral("Ace, King, Five"),
                           QStringLiteral("Five, Ace, King"), QStringLiteral("Five, King, Ace"),
                           QStringLiteral("King, Ace, Five"), QStringLiteral("King, Five, Ace")}));
    EXPECT_EQ(stake, QStringLiteral("A right call pays four to one."));
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Tin player calls Five, Ace, King")});
    // The stake of 2 leaves the hand when the call is made, so 100 becomes 98 before any card is
    // turned.
    EXPECT_EQ(stackText(0), QStringLiteral("98"));

    click("ButtonTurn");
    EXPECT_EQ(lastLogLines(2), (QStringList{QStringLiteral("The hock is the King of Diamonds"),
                                            QStringLiteral("Tin player's call wins 8")}));
    // At four to one the stake of 2 wins 8 and comes back itself: 98 + 2 + 8 = 108.
    EXPECT_EQ(stackText(0), QStringLiteral("108"));
}

// Orca reads the labels of a dialog that label no control: the prompt names whose call it is.
// The list, focused when the dialog opens, holds the order chosen, the first or the standing call;
// the whole-program test under Orca hears both.
TEST_F(BoardCallTest, ThePromptThatNamesTheSeatLabelsNoControl) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickStack(1);
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    // An empty answer withdraws the standing call; other texts are called as an order. The prompt
    // and its relations are read first, since either answer closes the dialog.
    const auto open = [this](const QString& answer) {
        std::pair<QString, QStringList> seen;
        answerCall([&seen, answer](CallTurnDialog& dialog) {
            auto* prompt = dialog.findChild<QLabel*>(QStringLiteral("LabelCallPrompt"));
            seen.first = prompt->text();
            for (const auto& [label, relation] :
                 QAccessible::queryAccessibleInterface(prompt)->relations()) {
                // A QLabel with a buddy reports a relation to the control it labels. An empty list
                // therefore means that the prompt labels none.
                seen.second << label->text(QAccessible::Name);
            }
            if (answer.isEmpty()) {
                dialog.findChild<QPushButton*>(QStringLiteral("ButtonWithdraw"))->click();
            } else {
                chooseAndCall(dialog, answer);
            }
        });
        clickMenu("ItemCallTurn");
        return seen;
    };
    const auto [asked, askedLabels] = open(QStringLiteral("King, Five, Ace"));
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Brass player, call the order")))
        << asked.toStdString();
    EXPECT_EQ(askedLabels, QStringList());
    const auto [standing, standingLabels] = open(QString());
    EXPECT_TRUE(standing.startsWith(QStringLiteral("Brass player has called King, Five, Ace")))
        << standing.toStdString();
    EXPECT_EQ(standingLabels, QStringList());
}

// A reader takes the object of the last focus event to have the focus. Qt tells of the list when
// it takes the focus; the order chosen, which a key press acts on, must be told after that, once
// the dialog shows. A standing call focuses the Withdraw button, and nothing is told after it.
TEST_F(BoardCallTest, ReadersHearTheFocusWhereTheDialogPutsIt) {
    startWith("[Anvil]\ndrunk=1\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    // Created after the 24 turns, so their events are not among those recorded.
    const RecordedAccessibleEvents recorder;
    struct Heard {
        QWidget* focus = nullptr;
        RecordedAccessibleEvents::Event told{};
    };
    // Opens the dialog and waits until the expected focus is told while it shows.
    const auto open = [&](const QString& answer, const char* focusName, bool item) {
        Heard heard;
        // Marks where this opening begins in the record shared by both openings. Without it the
        // second wait could be met by an event from the first.
        const std::size_t before = recorder.events().size();
        answerCall([&heard, &recorder, before, answer, focusName, item](CallTurnDialog& dialog) {
            auto* expected = dialog.findChild<QWidget*>(QString::fromLatin1(focusName));
            const auto told = [&] {
                const auto& events = recorder.events();
                // The event must name the expected widget while its window is shown. A child index
                // of 0 or more means a row of the list, and a negative one the widget itself, so
                // the flag decides which of the two counts.
                return std::any_of(events.begin() + static_cast<std::ptrdiff_t>(before),
                                   events.end(), [&](const auto& event) {
                                       return event.type == QAccessible::Focus &&
                                              event.object == expected && event.windowShown &&
                                              (event.child >= 0) == item;
                                   });
            };
            EXPECT_TRUE(QTest::qWaitFor(told)) << "never told of " << focusName;
            // Lets events still queued arrive, so that the focus event taken next is really the
            // last one and a late event from another widget would be noticed.
            QCoreApplication::processEvents();
            // The widget pointers are used after the dialog has closed, so the test relies on the
            // dialog living on between openings.
            heard = {dialog.focusWidget(), *recorder.last(QAccessible::Focus)};
            if (answer.isEmpty()) {
                dialog.findChild<QPushButton*>(QStringLiteral("ButtonWithdraw"))->click();
            } else {
                chooseAndCall(dialog, answer);
            }
        });
        clickMenu("ItemCallTurn");
        return heard;
    };

    const Heard asked = open(QStringLiteral("King, Ace, Five"), "ListCallOrders", true);
    ASSERT_NE(asked.focus, nullptr);
    EXPECT_EQ(asked.focus->objectName(), QStringLiteral("ListCallOrders"));
    EXPECT_EQ(asked.told.object, asked.focus);
    EXPECT_EQ(asked.told.child, 0) << "the first order, chosen when the dialog opens";
    EXPECT_TRUE(asked.told.windowShown && asked.told.focused);

    const Heard standing = open(QString(), "ButtonWithdraw", false);
    ASSERT_NE(standing.focus, nullptr);
    EXPECT_EQ(standing.focus->objectName(), QStringLiteral("ButtonWithdraw"));
    // With a call standing the list is disabled and the button takes the focus. An event from the
    // list after the button's would make a reader believe the focus is there.
    EXPECT_EQ(standing.told.object, standing.focus) << "the disabled list tells nothing after it";
    EXPECT_TRUE(standing.told.windowShown && standing.told.focused);
}

// Two Aces and a King can fall in only three different orders, because the suits do not count, and
// the pay drops to two to one. The cards come Ace, King, Ace, so the call of King, Ace, Ace is
// wrong.
TEST_F(BoardCallTest, ACatHopOffersThreeOrdersAndAWrongCallLoses) {
    startWith("[Anvil]\ndrunk=1\n");
    playToLastTurn(spades(Ace), spades(King), hearts(Ace));
    QStringList shown;
    QString stake;
    answerCall([&](CallTurnDialog& dialog) {
        shown = orders(dialog);
        stake = text(dialog, "LabelCallStake");
        chooseAndCall(dialog, QStringLiteral("King, Ace, Ace"));
    });
    clickMenu("ItemCallTurn");
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Ace, Ace, King"), QStringLiteral("Ace, King, Ace"),
                           QStringLiteral("King, Ace, Ace")}));
    EXPECT_EQ(stake, QStringLiteral("A right call pays two to one."));

    click("ButtonTurn");
    EXPECT_EQ(lastLogLines(2), (QStringList{QStringLiteral("The hock is the Ace of Hearts"),
                                            QStringLiteral("Tin player's call loses 2")}));
    // The same 98 as after the call: the stake left the hand then, and losing takes nothing more.
    EXPECT_EQ(stackText(0), QStringLiteral("98"));
}

TEST_F(BoardCallTest, TheStakeIsChosenFromOneToTheChecksInHand) {
    startWith("[Anvil]\ndrunk=1\ncheque=60\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    int offered = 0;
    int most = 0;
    int least = 0;
    answerCall([&](CallTurnDialog& dialog) {
        auto* stake = dialog.findChild<QSpinBox*>(QStringLiteral("SpinCallStake"));
        offered = stake->value();
        most = stake->maximum();
        least = stake->minimum();
        // Raises the stake before the order is called. From 60 in hand, 15 leave 45, and four to
        // one on 15 makes the 60 in the last log line.
        stake->setValue(15);
        chooseAndCall(dialog, QStringLiteral("Five, Ace, King"));
    });
    clickMenu("ItemCallTurn");
    EXPECT_EQ(offered, 2) << "one standard bet";
    EXPECT_EQ(least, 1);
    EXPECT_EQ(most, 60);
    EXPECT_EQ(board().table().CallOf(0).stake, 15);
    EXPECT_EQ(stackText(0), QStringLiteral("45"));
    click("ButtonTurn");
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Tin player's call wins 60")});
}

// Three Queens leave a single order by rank, so there is nothing to call even though three cards
// are left.
TEST_F(BoardCallTest, ACertainOrderLeavesTheItemDisabled) {
    startWith("[Anvil]\ndrunk=1\n");
    playToLastTurn(spades(Queen), hearts(Queen), diamonds(Queen));
    EXPECT_FALSE(callItem()->isEnabled());
}

TEST_F(BoardCallTest, NoChecksInHandIsAWarningAndNoDialog) {
    startWith("[Anvil]\ndrunk=1\ncheque=0\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    // Lack of checks does not disable the item; it is found out when the item is used. No answer
    // is queued, since no dialog should open.
    ASSERT_TRUE(callItem()->isEnabled());
    clickMenu("ItemCallTurn");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have no checks to call the turn.")});
    EXPECT_FALSE(board().table().CallOf(0).standing);
}

TEST_F(BoardCallTest, ReopeningShowsTheCallAndWithdrawsIt) {
    startWith("[Anvil]\ndrunk=1\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    answerCall(
        [](CallTurnDialog& dialog) { chooseAndCall(dialog, QStringLiteral("Ace, King, Five")); });
    clickMenu("ItemCallTurn");

    QString prompt;
    QString current;
    // Both flags start with the value the test rejects, so they fail the checks below if the
    // dialog is never read.
    bool listEnabled = true;
    bool callShown = true;
    // The second opening shows the standing call as it was made: its order is selected but the
    // list is locked, and the Call button is hidden.
    answerCall([&](CallTurnDialog& dialog) {
        prompt = text(dialog, "LabelCallPrompt");
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        current = list->currentItem()->text();
        listEnabled = list->isEnabled();
        callShown = dialog.findChild<QPushButton*>(QStringLiteral("ButtonCall"))->isVisible();
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonWithdraw"))->click();
    });
    clickMenu("ItemCallTurn");
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Tin player has called Ace, King, Five")))
        << prompt.toStdString();
    EXPECT_EQ(current, QStringLiteral("Ace, King, Five"));
    EXPECT_FALSE(listEnabled);
    EXPECT_FALSE(callShown);
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Tin player withdraws the call")});
    // Withdrawing returns the stake in full, from 98 back to 100.
    EXPECT_EQ(stackText(0), QStringLiteral("100"));
}

TEST_F(BoardCallTest, CancelLeavesEverythingAsItWas) {
    startWith("[Anvil]\ndrunk=1\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    const QStringList before = logLines();
    // Rejecting the dialog with an order already selected must not count as a call: no log line,
    // no stake taken.
    answerCall([](CallTurnDialog& dialog) { dialog.reject(); });
    clickMenu("ItemCallTurn");
    EXPECT_EQ(logLines(), before);
    EXPECT_EQ(purse(0).Checks, 100);
    EXPECT_FALSE(board().table().CallOf(0).standing);
}

TEST_F(BoardCallTest, FileNewGivesTheStakeBack) {
    startWith("[Anvil]\ndrunk=1\ncheque=60\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    answerCall(
        [](CallTurnDialog& dialog) { chooseAndCall(dialog, QStringLiteral("Five, Ace, King")); });
    clickMenu("ItemCallTurn");
    ASSERT_EQ(purse(0).Checks, 58);
    clickMenu("ItemNew");
    EXPECT_FALSE(board().table().CallOf(0).standing);
    // Checks the seat's whole worth, which is more than the 60 checks it began with in hand. A
    // stake of 2 that was not given back would leave 98.
    EXPECT_EQ(board().table().SeatWorth(0), 100);
    EXPECT_FALSE(callItem()->isEnabled());
}

// A call exists only within its deal, so the exit must write the stake back into the purse: 58 in
// hand and 2 staked are saved as 60.
TEST_F(BoardCallTest, ExitWithACallStandingSavesItsStakeHome) {
    startWith("[Anvil]\ndrunk=1\ncheque=60\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    answerCall(
        [](CallTurnDialog& dialog) { chooseAndCall(dialog, QStringLiteral("Five, Ace, King")); });
    clickMenu("ItemCallTurn");
    ASSERT_EQ(purse(0).Checks, 58);
    clickMenu("Exit1");
    const std::string file = readSettings();
    const auto anvil = file.find("[Anvil]");
    ASSERT_NE(anvil, std::string::npos);
    // Equal positions mean that the first cheque entry after the [Anvil] header begins with 60.
    // Were it 58, the search for 60 would find a later entry or none, and the positions would
    // differ.
    EXPECT_EQ(file.substr(anvil).find("cheque=60"), file.substr(anvil).find("cheque=")) << file;
}

TEST_F(BoardCallTest, TheCallIsTheCurrentSeatsAlone) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    playToLastTurn(spades(Five), hearts(Ace), diamonds(King));
    // The seat is changed only after the turns, just before the call, so the call must go to
    // whichever seat is current when the item is used.
    clickStack(1);
    answerCall(
        [](CallTurnDialog& dialog) { chooseAndCall(dialog, QStringLiteral("Five, Ace, King")); });
    clickMenu("ItemCallTurn");
    EXPECT_TRUE(board().table().CallOf(1).standing);
    EXPECT_FALSE(board().table().CallOf(0).standing);
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Brass player calls Five, Ace, King")});
}

}  // namespace
}  // namespace dd::test
