// SPDX-License-Identifier: MIT
// View, Odds and View, Statistics on the real board: the windows open beside the board, follow
// play, mark the current seat's bets and plot each seat's worth after every turn.

#include "board_play_fixture.h"
#include "odds_window.h"
#include "seat_colours.h"
#include "statistics_parts.h"

#include <QAccessible>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTableWidget>

namespace dd::test {
namespace {

QString fraction(std::int64_t numerator, std::int64_t denominator) {
    const dd::Fraction f = makeFraction(numerator, denominator);
    return f.denominator == 1 ? QString::number(f.numerator)
                              : QStringLiteral("%1/%2").arg(f.numerator).arg(f.denominator);
}

class BoardViewTest : public BoardPlayTest {
protected:
    OddsWindow* odds() { return board().findChild<OddsWindow*>(QStringLiteral("OddsWindow")); }
    StatisticsParts statistics() { return statisticsOf(board()); }
    QString oddsCell(SpotIndex spot, int column) {
        return odds()->spotTable()->item(spot, column)->text();
    }
    QString statisticsCell(int row, int column) {
        return statistics().seatTable()->item(row, column)->text();
    }
    // Cards of the rank not yet shown, and all cards not yet shown.
    int left(Rank rank) { return 4 - board().table().state().CaseCounts[rank]; }
    int left() { return 51 - board().table().state().DeckPosition; }
};

TEST_F(BoardViewTest, OddsOpensBesideTheBoardAndClosingUnchecksTheItem) {
    startWith("[Anvil]\ndrunk=1\n");
    QAction* item = control<QAction>("ItemOdds");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(odds(), nullptr) << "built before it was asked for";

    item->trigger();
    EXPECT_TRUE(odds()->isVisible());
    EXPECT_GT(odds()->x(), board().frameGeometry().right());
    odds()->close();
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(odds()->isVisible());
    item->trigger();
    EXPECT_FALSE(odds()->isVisible());
}

TEST_F(BoardViewTest, OddsShowEverySpotFromTheCardsLeftAfterEveryTurn) {
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemOdds");
    QTableWidget* spots = odds()->spotTable();
    ASSERT_EQ(spots->rowCount(), kSpotCount);
    EXPECT_EQ(oddsCell(0, 0), QStringLiteral("Ace bet"));
    EXPECT_EQ(oddsCell(20, 0), QStringLiteral("Seven & Eight"));
    EXPECT_EQ(oddsCell(53, 0), QStringLiteral("Odd card bet"));
    for (int turn = 0; turn < 3; ++turn) {
        const int n = left();
        for (const Rank rank : {0, 6, 12}) {
            // A win: this rank as the player's card and another as the banker's.
            EXPECT_EQ(oddsCell(rank, 1), fraction(left(rank) * (n - left(rank)), n * (n - 1)))
                << "turn " << turn << " rank " << rank;
            EXPECT_EQ(oddsCell(rank, 3), fraction(left(rank) * (left(rank) - 1), n * (n - 1)));
        }
        click("ButtonTurn");
    }
    EXPECT_TRUE(odds()->callTable()->isHidden());
}

TEST_F(BoardViewTest, OddsMarkTheCurrentSeatsBets) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickMenu("ItemOdds");
    clickCoin(4);
    click("ButtonCopper");
    clickCoin(4);
    EXPECT_EQ(oddsCell(4, 7), QStringLiteral("2 coppered"));
    EXPECT_TRUE(odds()->spotTable()->item(4, 0)->font().bold());
    EXPECT_TRUE(oddsCell(5, 7).isEmpty());
    clickStack(1);
    EXPECT_TRUE(oddsCell(4, 7).isEmpty());
    EXPECT_FALSE(odds()->spotTable()->item(4, 0)->font().bold());
}

TEST_F(BoardViewTest, OddsListTheCallsBeforeTheLastTurnAndNothingAfterIt) {
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemOdds");
    for (int turn = 0; turn < 24; ++turn) {
        click("ButtonTurn");
    }
    const auto calls = board().table().PossibleTurnCalls();
    if (calls.size() < 2) {
        GTEST_SKIP() << "this deal ended on three cards of one rank";
    }
    QTableWidget* shown = odds()->callTable();
    EXPECT_TRUE(shown->isVisible());
    ASSERT_EQ(shown->rowCount(), static_cast<int>(calls.size()));
    EXPECT_EQ(shown->item(0, 1)->text(),
              calls.size() == 6 ? QStringLiteral("1/6") : QStringLiteral("1/3"));

    click("ButtonTurn");
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(oddsCell(0, 1).isEmpty());
    EXPECT_EQ(odds()->findChild<QLabel*>(QStringLiteral("LabelOddsStatus"))->text(),
              QStringLiteral("The deal is over: Play deals anew."));
}

TEST_F(BoardViewTest, OddsAreReadAsATableOverAccessibility) {
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemOdds");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(odds()->spotTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), kSpotCount);
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
              QStringLiteral("Ace bet"));
}

TEST_F(BoardViewTest, StatisticsPlotEachSeatedSeatsWorthInItsColour) {
    startWith("[Anvil]\ndrunk=1\n[Pipe]\ndrunk=1\n");
    clickMenu("ItemStatistics");
    ASSERT_TRUE(statistics().isVisible());
    QChart* chart = statistics().chart();
    EXPECT_EQ(chart->series().size(), kSeatCount);
    EXPECT_EQ(statistics().series(3)->name(), QStringLiteral("Cherry"));
    EXPECT_EQ(statistics().series(3)->pen().color(), seatColour(3));

    for (int turn = 1; turn <= 3; ++turn) {
        clickStack(0);
        clickCoin(rankOf(board().table().state().Deck[board().table().state().DeckPosition + 1]));
        click("ButtonTurn");
        ASSERT_EQ(statistics().series(0)->count(), turn);
        EXPECT_EQ(statistics().series(0)->at(turn - 1).y(), board().table().SeatWorth(0));
        EXPECT_EQ(statistics().series(0)->at(turn - 1).x(), turn);
    }
    EXPECT_EQ(statistics().series(1)->count(), 0);
    const auto markers = [&](Seat seat) {
        return chart->legend()->markers(statistics().series(seat));
    };
    EXPECT_TRUE(markers(0).value(0)->isVisible());
    EXPECT_FALSE(markers(1).value(0)->isVisible());
}

TEST_F(BoardViewTest, StatisticsTableAfterAScriptedEvening) {
    // Tin backs the player's card's rank every turn: a bet of 2 wins 2, or loses 1 to a split
    // when both cards are of that rank. The window opens only afterwards and catches up.
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    int pairs = 0;
    constexpr int kTurns = 5;
    for (int turn = 0; turn < kTurns; ++turn) {
        const TableState& state = board().table().state();
        const Rank player = rankOf(state.Deck[state.DeckPosition + 1]);
        pairs += player == rankOf(state.Deck[state.DeckPosition + 2]) ? 1 : 0;
        clickStack(0);
        clickCoin(player);
        click("ButtonTurn");
    }
    EXPECT_EQ(statistics().window(), nullptr) << "built before it was asked for";
    clickMenu("ItemStatistics");
    ASSERT_EQ(statistics().seatTable()->rowCount(), 2);
    const int won = 2 * (kTurns - pairs);
    EXPECT_EQ(statisticsCell(0, 0), QStringLiteral("Tin"));
    EXPECT_EQ(statisticsCell(0, 1), QString::number(kTurns));
    EXPECT_EQ(statisticsCell(0, 2), QString::number(won));
    EXPECT_EQ(statisticsCell(0, 3), QStringLiteral("0"));
    EXPECT_EQ(statisticsCell(0, 4), QString::number(pairs));
    EXPECT_EQ(statisticsCell(0, 5), pairs == kTurns ? QStringLiteral("-1") : QStringLiteral("+2"));
    EXPECT_EQ(statisticsCell(0, 6), pairs > 0 ? QStringLiteral("-1") : QStringLiteral("+2"));
    EXPECT_EQ(statisticsCell(0, 7), QString::number(100 + won - pairs));
    EXPECT_EQ(statisticsCell(1, 0), QStringLiteral("Brass"));
    EXPECT_EQ(statisticsCell(1, 1), QString::number(kTurns));
    EXPECT_EQ(statisticsCell(1, 5), QStringLiteral("0"));
    EXPECT_EQ(statistics().series(0)->count(), kTurns);
    EXPECT_EQ(statistics().series(1)->count(), kTurns);
    EXPECT_EQ(statistics().series(0)->at(kTurns - 1).y(), 100 + won - pairs);
}

}  // namespace
}  // namespace dd::test
