// SPDX-License-Identifier: MIT
// Every way of giving a command, each followed by a look at every open view: the odds, the
// statistics, the call item, the pull items and what a screen reader hears of the spots and
// stacks must show the table as the engine holds it, whichever way the command came.

#include "betting_layout.h"
#include "board_play_fixture.h"
#include "odds_window.h"
#include "statistics_parts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace dd::test {
namespace {

class CommandMatrixTest;

// One way of giving one command: what to do first (the focus, a mode) and the command itself.
struct Way {
    const char* name;
    std::function<void(CommandMatrixTest&)> prepare;
    std::function<void(CommandMatrixTest&)> give;
    // The pull items follow the current seat's bets after a change of seat, a pull of all bets,
    // a new game and the options; a bet enables them and a turn leaves them as they were.
    bool pullItemsShowBets = false;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class CommandMatrixTest : public BoardPlayTest, public ::testing::WithParamInterface<Way> {
public:
    // The ways below give their commands as a player would.
    using BoardPlayTest::click;
    using BoardPlayTest::clickAmount;
    using BoardPlayTest::clickCoin;
    using BoardPlayTest::clickMenu;
    using BoardPlayTest::clickStack;
    using BoardPlayTest::clickStackLabel;
    using BoardPlayTest::keyClick;
    using BoardWindowTest::board;
    using BoardWindowTest::control;

    // Tin and Brass seated, Tin current with bets on the Five and the Ace, both View windows
    // open.
    void SetUp() override {
        startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
        clickCoin(4);
        clickCoin(4);
        clickCoin(0);
        clickMenu("ItemOdds");
        clickMenu("ItemStatistics");
        ASSERT_NE(odds(), nullptr);
        ASSERT_NE(statistics().window(), nullptr);
        // The player comes back to the board, the windows staying open beside it.
        board().activateWindow();
        focusOn("ButtonTurn");
    }

    OddsWindow* odds() { return board().findChild<OddsWindow*>(QStringLiteral("OddsWindow")); }
    StatisticsParts statistics() { return statisticsOf(board()); }

    void focusOn(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(board().focusWidget(), widget);
    }
    void focusOn(const char* name) { focusOn(control(name)); }

    static void press(QObject* object) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader->actionInterface(), nullptr);
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // Plays the deal down to its last turn, so that the turn may be called.
    void playToLastTurn() {
        while (board().table().state().DeckPosition < 48) {
            click("ButtonTurn");
            ++turnsBefore_;
        }
    }

    // Answers the next modal dialog, once it is open.
    static void answerDialog(std::function<void(QDialog&)> answer) {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no dialog";
            answer(*dialog);
        });
    }

    void noteTurnsBefore() { deckBefore_ = board().table().state().DeckPosition; }

    // The turns each seat sat through since start-up, as the statistics must count them.
    std::int64_t turnsSettled() const {
        const bool turnPlayed = program->board->table().state().DeckPosition > deckBefore_;
        return turnsBefore_ + (turnPlayed ? 1 : 0);
    }

    void expectOddsFollow() {
        const Table& table = board().table();
        const TableState& state = table.state();
        const QString status =
            odds()->findChild<QLabel*>(QStringLiteral("LabelOddsStatus"))->text();
        const int left = kCardCount - 1 - state.DeckPosition;
        EXPECT_TRUE(status.contains(QStringLiteral("%1 cards left").arg(left)))
            << status.toStdString();
        const Seat seat = state.CurrentSeat;
        EXPECT_EQ(odds()->findChild<QLabel*>(QStringLiteral("LabelOddsMarked"))->text(),
                  QStringLiteral("Marked: the %1 player's bets.")
                      .arg(QString::fromStdString(SeatColourName(seat))));
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            const std::int32_t bet = table.ledger().Bets[seat][spot];
            QString expected;
            if (bet > 0) {
                expected = table.ledger().Coppered[seat][spot]
                               ? QStringLiteral("%1 coppered").arg(bet)
                               : QString::number(bet);
            }
            constexpr int kYourBet = 4;
            EXPECT_EQ(odds()->spotTable()->item(spot, kYourBet)->text(), expected)
                << "spot " << spot;
        }
    }

    void expectStatisticsFollow() {
        const Table& table = board().table();
        QTableWidget* rows = statistics().seatTable();
        for (const Seat seat : {Seat{0}, Seat{1}}) {
            EXPECT_EQ(statistics().line(seat).size(), turnsSettled()) << "seat " << int(seat);
        }
        for (int row = 0; row < rows->rowCount(); ++row) {
            const std::string name = rows->item(row, 0)->text().toStdString();
            const Seat seat = name == "Tin" ? 0 : 1;
            EXPECT_EQ(rows->item(row, 1)->text(), QString::number(turnsSettled())) << name;
            EXPECT_EQ(rows->item(row, 7)->text(), QString::number(table.SeatWorth(seat))) << name;
        }
    }

    void expectItemsFollow(bool pullItemsShowBets) {
        const Table& table = board().table();
        const Seat seat = table.state().CurrentSeat;
        const CallAvailability call = table.TurnCallAvailability(seat);
        EXPECT_EQ(control<QAction>("ItemCallTurn")->isEnabled(),
                  call != CallAvailability::NotNow && call != CallAvailability::OrderCertain);
        if (pullItemsShowBets) {
            EXPECT_EQ(control<QAction>("ItemPullAll")->isEnabled(), table.SumOfBets(seat) > 0);
        }
        EXPECT_EQ(control<QAction>("ItemPullBets")->isEnabled(),
                  control<QAction>("ItemPullAll")->isEnabled());
    }

    // What a reader hears of each spot and each seated stack.
    void expectDescriptionsFollow() {
        const Table& table = board().table();
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            QStringList bets;
            for (Seat seat = 0; seat < kSeatCount; ++seat) {
                const std::int32_t bet = table.ledger().Bets[seat][spot];
                if (bet > 0) {
                    const QString name = QString::fromStdString(SeatColourName(seat));
                    bets << (table.ledger().Coppered[seat][spot]
                                 ? QStringLiteral("%1 %2, coppered").arg(name).arg(bet)
                                 : QStringLiteral("%1 %2").arg(name).arg(bet));
                }
            }
            const QString expected =
                bets.isEmpty() ? QStringLiteral("no bets") : bets.join(QStringLiteral("; "));
            EXPECT_EQ(board().spotDisplay().coin(spot)->accessibleDescription(), expected)
                << "spot " << spot;
        }
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            if (!settings().seatOccupied[seat]) {
                continue;
            }
            const QString checks = QString::fromStdString(table.ChecksLabel(seat));
            EXPECT_EQ(stackText(seat), checks) << "seat " << int(seat);
            const QString told = QStringLiteral("%1 checks").arg(table.purses()[seat].Checks);
            EXPECT_EQ(
                board().spotDisplay().stackImage(seat)->accessibleDescription(),
                seat == table.state().CurrentSeat ? told + QStringLiteral(", current") : told);
            QAccessibleInterface* stack =
                QAccessible::queryAccessibleInterface(board().spotDisplay().stackImage(seat));
            EXPECT_EQ(stack->state().selected, seat == table.state().CurrentSeat)
                << "seat " << int(seat);
        }
    }

    int turnsBefore_ = 0;
    std::int32_t deckBefore_ = 0;
};

TEST_P(CommandMatrixTest, EveryOpenViewShowsTheTableAfterTheCommand) {
    const Way& way = GetParam();
    if (way.prepare) {
        way.prepare(*this);
    }
    noteTurnsBefore();
    way.give(*this);
    QApplication::processEvents();
    expectOddsFollow();
    expectStatisticsFollow();
    expectItemsFollow(way.pullItemsShowBets);
    expectDescriptionsFollow();
}

using T = CommandMatrixTest;

void focusPull(T& t) {
    t.click("ButtonPlace");  // pulling: ButtonPull shows and may take the focus
    t.focusOn("ButtonPull");
}
void focusSpot(T& t) {
    t.focusOn(t.board().spotDisplay().coin(4));
}
void leaveTin(T&) {
    CommandMatrixTest::answerDialog([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox0"))->setChecked(false);
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
}
void callFirstOrder(T& t) {
    t.playToLastTurn();
    CommandMatrixTest::answerDialog([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        list->setCurrentRow(0);
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonCall"))->click();
    });
}

Way key(const char* name, std::function<void(T&)> focus, Qt::Key k, bool showsBets = false) {
    return {name, std::move(focus), [k](T& t) { t.keyClick(k); }, showsBets};
}
auto focusing(const char* control) {
    return [control](T& t) { t.focusOn(control); };
}

const Way kWays[] = {
    // The mouse.
    {"ClickOnPlay", nullptr, [](T& t) { t.click("ButtonTurn"); }},
    {"ClickOnPlace", nullptr, [](T& t) { t.click("ButtonPlace"); }},
    {"ClickOnACoin", nullptr, [](T& t) { t.clickCoin(5); }},
    {"ClickOnAnAmount", nullptr, [](T& t) { t.clickAmount(4); }},
    {"ClickOnACoinWithCopperArmed", [](T& t) { t.click("ButtonCopper"); },
     [](T& t) { t.clickCoin(4); }},
    {"ClickOnAStack", nullptr, [](T& t) { t.clickStack(1); }, true},
    {"ClickOnAStackLabel", nullptr, [](T& t) { t.clickStackLabel(1); }, true},
    // Keys on the board and on each button.
    key("DealKeyOnPlay", focusing("ButtonTurn"), Qt::Key_D),
    key("SpotKeyOnPlay", focusing("ButtonTurn"), Qt::Key_A),
    key("NextSeatKeyOnPlay", focusing("ButtonTurn"), Qt::Key_N, true),
    key("PreviousSeatKeyOnPlay", focusing("ButtonTurn"), Qt::Key_B, true),
    key("PullKeyOnPlay", focusing("ButtonTurn"), Qt::Key_P),
    key("DealKeyOnPlace", focusing("ButtonPlace"), Qt::Key_D),
    key("NextSeatKeyOnCopper", focusing("ButtonCopper"), Qt::Key_N, true),
    key("SpotKeyOnCopper", focusing("ButtonCopper"), Qt::Key_K),
    key("DealKeyOnPull", focusPull, Qt::Key_D),
    key("NextSeatKeyOnPull", focusPull, Qt::Key_N, true),
    // Keys with the focus in the log pane: only the seat and deal keys act.
    key("DealKeyInTheLog", focusing("MemoLog"), Qt::Key_D),
    key("NextSeatKeyInTheLog", focusing("MemoLog"), Qt::Key_N, true),
    key("PreviousSeatKeyInTheLog", focusing("MemoLog"), Qt::Key_B, true),
    // Keys on a focused spot.
    key("SpaceOnASpot", focusSpot, Qt::Key_Space),
    key("EnterOnASpot", focusSpot, Qt::Key_Return),
    key("DealKeyOnASpot", focusSpot, Qt::Key_D),
    key("SpotKeyOnASpot", focusSpot, Qt::Key_2),
    key("NextSeatKeyOnASpot", focusSpot, Qt::Key_N, true),
    // The menus.
    {"MenuPullBets", nullptr, [](T& t) { t.clickMenu("ItemPullBets"); }},
    {"MenuPullAllBets", nullptr, [](T& t) { t.clickMenu("ItemPullAll"); }, true},
    {"MenuNew", nullptr, [](T& t) { t.clickMenu("ItemNew"); }, true},
    {"MenuOptionsTheCurrentSeatLeaves", leaveTin, [](T& t) { t.clickMenu("ItemOptions"); }, true},
    {"MenuCallTheTurn", callFirstOrder, [](T& t) { t.clickMenu("ItemCallTurn"); }},
    // A screen reader's press.
    {"ReaderPressesACoin", nullptr, [](T& t) { T::press(t.board().spotDisplay().coin(7)); }},
    {"ReaderPressesAStack", nullptr, [](T& t) { T::press(t.board().spotDisplay().stackImage(1)); },
     true},
    {"ReaderPressesPlay", nullptr, [](T& t) { T::press(t.control("ButtonTurn")); }},
    {"ReaderPressesPlace", nullptr, [](T& t) { T::press(t.control("ButtonPlace")); }},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, CommandMatrixTest, ::testing::ValuesIn(kWays),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace dd::test
