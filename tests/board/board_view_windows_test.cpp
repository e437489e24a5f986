// SPDX-License-Identifier: MIT
// View, Odds and View, Statistics on the real board: the windows open beside the board, follow
// play, mark the current seat's bets and plot each seat's worth after every turn.

#include "board_play_fixture.h"
#include "help_browser.h"
#include "help_viewer.h"
#include "odds_window.h"
#include "paint_watch.h"
#include "seat_colours.h"
#include "statistics_parts.h"
#include "window_placement.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace dd::test {
namespace {

QString fraction(std::int64_t numerator, std::int64_t denominator) {
    const dd::Fraction f = makeFraction(numerator, denominator);
    return f.denominator == 1 ? QString::number(f.numerator)
                              : QStringLiteral("%1/%2").arg(f.numerator).arg(f.denominator);
}

// The odds table's columns.
enum OddsColumn { kSpot, kDecided, kWinIfDecided, kEdge, kYourBet, kExpected, kHock };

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
    // Beside the board, or as near as the screen allows.
    const QRect available = board().screen()->availableGeometry();
    EXPECT_TRUE(odds()->x() > board().frameGeometry().right() ||
                odds()->frameGeometry().right() == available.right());
    EXPECT_TRUE(available.contains(odds()->frameGeometry()));
    odds()->close();
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(odds()->isVisible());
    item->trigger();
    EXPECT_FALSE(odds()->isVisible());
}

// Beside a maximised board there is no room: the windows then open over its edge, inside the
// screen's available area.
TEST_F(BoardViewTest, ViewWindowsOpenInsideTheScreenBesideAMaximisedBoard) {
    startWith("[Anvil]\ndrunk=1\n");
    board().showMaximized();
    QApplication::processEvents();
    const QRect available = board().screen()->availableGeometry();
    clickMenu("ItemOdds");
    clickMenu("ItemStatistics");
    QApplication::processEvents();
    for (QWidget* window : {static_cast<QWidget*>(odds()), statistics().window()}) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(available.contains(window->frameGeometry()))
            << window->objectName().toStdString() << " stands outside the screen";
    }
}

TEST(WindowPlacement, AFrameMovesAsLittleAsItTakesToLieInside) {
    const QRect screen(0, 0, 1600, 1000);
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100}},    {{1540, 25, 300, 200}, {1300, 25}},
        {{20, 982, 300, 200}, {20, 800}},      {{-50, -10, 300, 200}, {0, 0}},
        {{1700, 1200, 300, 200}, {1300, 800}}, {{500, 500, 2000, 1500}, {0, 0}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(placedInside(entry.frame, screen), entry.placed)
            << entry.frame.x() << "," << entry.frame.y();
    }
    EXPECT_EQ(placedInside(QRect(1500, 10, 200, 100), QRect(0, 30, 1600, 970)), QPoint(1400, 30));
}

// Escape closes a View window as it closes the help; F1 there opens the help at its topic.
TEST_F(BoardViewTest, EscapeClosesAViewWindowAndF1OpensItsHelpTopic) {
    startWith("[Anvil]\ndrunk=1\n");
    // The board's help viewer looks beside the program, here the test's own folder.
    const QString help =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kHelpFileName));
    const bool copied = QFile::copy(QStringLiteral(DUSTDEAL_SOURCE_HELP_FILE), help);
    ASSERT_TRUE(QFileInfo::exists(help));
    const struct {
        const char* item;
        int topic;
    } windows[] = {{"ItemOdds", kOddsContext}, {"ItemStatistics", kStatisticsContext}};
    for (const auto& view : windows) {
        clickMenu(view.item);
        QWidget* window =
            view.topic == kOddsContext ? static_cast<QWidget*>(odds()) : statistics().window();
        ASSERT_NE(window, nullptr) << view.item;
        ASSERT_TRUE(window->isVisible()) << view.item;
        // The offscreen platform leaves the board the active window.
        QApplication::setActiveWindow(window);

        QTest::keyClick(window, Qt::Key_F1);
        auto* viewer = board().findChild<HelpViewer*>(QStringLiteral("HelpViewer"));
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible()) << view.item;
        EXPECT_EQ(viewer->page()->source().fragment(), QString::number(view.topic)) << view.item;
        viewer->close();
        // The offscreen platform leaves the board the active window.
        QApplication::setActiveWindow(window);

        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << view.item;
    }
    EXPECT_FALSE(control<QAction>("ItemOdds")->isChecked());
    if (copied) {
        QFile::remove(help);
    }
}

TEST_F(BoardViewTest, OddsShowEverySpotFromTheCardsLeftAfterEveryTurn) {
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemOdds");
    QTableWidget* spots = odds()->spotTable();
    ASSERT_EQ(spots->rowCount(), kSpotCount);
    EXPECT_EQ(oddsCell(0, kSpot), QStringLiteral("Ace bet"));
    EXPECT_EQ(oddsCell(20, kSpot), QStringLiteral("Seven & Eight"));
    EXPECT_EQ(oddsCell(53, kSpot), QStringLiteral("Odd card bet"));
    // High Card is always decided and splits on a pair; decimals until exact fractions are asked.
    EXPECT_EQ(oddsCell(13, kDecided), QStringLiteral("100.0%"));
    const int firstLeft = left();
    const int pairsOfARank = [&] {
        int pairs = 0;
        for (Rank rank = 0; rank < kRankCount; ++rank) {
            pairs += left(rank) * (left(rank) - 1);
        }
        return pairs;
    }();
    EXPECT_EQ(spots->item(13, kEdge)->toolTip(),
              fraction(50 * pairsOfARank, firstLeft * (firstLeft - 1)));
    control<QCheckBox>("CheckExactFractions")->click();
    for (int turn = 0; turn < 3; ++turn) {
        const int n = left();
        for (const Rank rank : {0, 6, 12}) {
            // Decided: this rank as the player's card or the banker's card, or both.
            const int others = n - left(rank);
            EXPECT_EQ(
                oddsCell(rank, kDecided),
                fraction(2 * left(rank) * others + left(rank) * (left(rank) - 1), n * (n - 1)))
                << "turn " << turn << " rank " << rank;
            // A rank with no card left cannot be decided, so it has no chance to win then.
            EXPECT_EQ(oddsCell(rank, kWinIfDecided),
                      left(rank) == 0
                          ? QString()
                          : fraction(left(rank) * others,
                                     2 * left(rank) * others + left(rank) * (left(rank) - 1)));
            EXPECT_EQ(oddsCell(rank, kHock), fraction(left(rank), n));
        }
        EXPECT_TRUE(oddsCell(13, kHock).isEmpty()) << "only the ranks can be the hock";
        click("ButtonTurn");
    }
    EXPECT_TRUE(odds()->callTable()->isHidden());
    EXPECT_EQ(odds()->findChild<QLabel*>(QStringLiteral("LabelOddsCopper"))->text(),
              QStringLiteral("A copper reverses the bet but not the edge: a coppered bet wins "
                             "where a plain one loses, and the bank keeps the same share."));
}

TEST_F(BoardViewTest, OddsMarkTheCurrentSeatsBetsWithTheirExpectedResult) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickMenu("ItemOdds");
    control<QCheckBox>("CheckExactFractions")->click();
    clickCoin(4);
    click("ButtonCopper");
    clickCoin(4);
    EXPECT_EQ(oddsCell(4, kYourBet), QStringLiteral("2 coppered"));
    // A bet of 2 loses 1 to a split, and wins as often as it loses.
    const int n = left();
    EXPECT_EQ(oddsCell(4, kExpected), fraction(-left(4) * (left(4) - 1), n * (n - 1)));
    EXPECT_TRUE(odds()->spotTable()->item(4, kSpot)->font().bold());
    EXPECT_TRUE(oddsCell(5, kYourBet).isEmpty());
    EXPECT_TRUE(oddsCell(5, kExpected).isEmpty());
    clickStack(1);
    EXPECT_TRUE(oddsCell(4, kYourBet).isEmpty());
    EXPECT_TRUE(oddsCell(4, kExpected).isEmpty());
    EXPECT_FALSE(odds()->spotTable()->item(4, kSpot)->font().bold());
}

TEST_F(BoardViewTest, OddsFitEveryColumnAfterATurnACopperAndASeatChange) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickMenu("ItemOdds");
    QTableWidget* spots = odds()->spotTable();
    // The cells' own width, public on the view's base.
    const QAbstractItemView* cells = spots;
    const auto expectFitted = [&](const char* after) {
        const QHeaderView* header = spots->horizontalHeader();
        for (int column = 0; column < spots->columnCount(); ++column) {
            EXPECT_GE(header->sectionSize(column), cells->sizeHintForColumn(column))
                << "after " << after << ", column " << column;
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                << "after " << after << ", column " << column;
        }
    };
    expectFitted("opening");
    click("ButtonTurn");
    expectFitted("a turn");
    clickStack(1);
    clickCoin(13);
    click("ButtonCopper");
    clickCoin(13);
    EXPECT_EQ(oddsCell(13, kYourBet), QStringLiteral("2 coppered"));
    expectFitted("a copper");
    clickStack(0);
    expectFitted("a seat change");
    control<QCheckBox>("CheckExactFractions")->click();
    expectFitted("exact fractions");
}

// The Odds window at the desktop's font of a given size, its deck stacked so that its columns
// widen as the deal goes on.
class OddsWidthTest : public BoardViewTest {
protected:
    void TearDown() override {
        program.reset();
        QApplication::setFont(desktopFont);
    }

    void startAt(int points) {
        QFont font = desktopFont;
        font.setPointSize(points);
        QApplication::setFont(font);
        startWith("[Anvil]\ndrunk=1\n");
        // One rank's four cards last in the box: its chance to be the hock grows from 7.8% to
        // 57.1%, a digit wider.
        auto& deck = TableSetUp(board().table()).state().Deck;
        const Rank held = rankOf(deck[0]) == 0 ? 1 : 0;
        std::stable_partition(deck.begin() + 1, deck.end(),
                              [held](Card card) { return rankOf(card) != held; });
        clickMenu("ItemOdds");
        QApplication::processEvents();
    }

    // The turns before the held rank's cards come out, as the event loop runs between them.
    void playTurns(const std::function<void(int)>& afterTurn) {
        for (int turn = 1; turn <= 23; ++turn) {
            click("ButtonTurn");
            QApplication::processEvents();
            afterTurn(turn);
        }
    }

    int hockWidth() { return odds()->spotTable()->horizontalHeader()->sectionSize(kHock); }
    QRect available() { return odds()->screen()->availableGeometry(); }

    const QFont desktopFont = QApplication::font();
};

// Whether the table's viewport shows every column whole.
bool showsEveryColumn(const QTableWidget& table) {
    return table.viewport()->width() >= table.horizontalHeader()->length();
}

// As a column widens the window grows to show every column, as far as the screen allows: at 12
// points the screen has room for them all, at 16 points it has not and the window takes its
// whole width, the scroll bar showing the rest.
TEST_F(OddsWidthTest, TheWindowGrowsInsideTheScreenToShowEveryColumnAsTheyWiden) {
    for (const int points : {12, 16}) {
        startAt(points);
        const int openingHock = hockWidth();
        const bool roomForAll = points == 12;
        playTurns([&](int turn) {
            const QRect frame = odds()->frameGeometry();
            EXPECT_TRUE(available().contains(frame)) << points << " pt, turn " << turn;
            if (roomForAll) {
                EXPECT_TRUE(showsEveryColumn(*odds()->spotTable()))
                    << "turn " << turn << ": " << odds()->spotTable()->viewport()->width()
                    << " shown of " << odds()->spotTable()->horizontalHeader()->length();
                EXPECT_TRUE(odds()->callTable()->isHidden() ||
                            showsEveryColumn(*odds()->callTable()))
                    << "turn " << turn;
            } else {
                EXPECT_EQ(frame.width(), available().width()) << "turn " << turn;
            }
        });
        EXPECT_GT(hockWidth(), openingHock) << points << " pt: the stacked deck widened nothing";
    }
}

// The window only ever grows: one the player made wider, or maximised, keeps its geometry.
TEST_F(OddsWidthTest, AWindowThePlayerWidenedOrMaximisedKeepsItsGeometry) {
    for (const bool maximised : {false, true}) {
        startAt(12);
        if (maximised) {
            odds()->showMaximized();
        } else {
            odds()->resize(available().width() - 40, odds()->height());
        }
        QApplication::processEvents();
        const QRect chosen = odds()->geometry();
        const int openingHock = hockWidth();
        playTurns([&](int turn) {
            EXPECT_EQ(odds()->geometry(), chosen) << "maximised " << maximised << ", turn " << turn;
            EXPECT_EQ(odds()->isMaximized(), maximised) << "turn " << turn;
        });
        EXPECT_GT(hockWidth(), openingHock);
    }
}

TEST_F(BoardViewTest, OddsListTheCallsBeforeTheLastTurnAndMarkTheSeatsCall) {
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemOdds");
    for (int turn = 0; turn < 24; ++turn) {
        click("ButtonTurn");
    }
    const auto calls = board().table().PossibleTurnCalls();
    if (calls.size() < 2) {
        GTEST_SKIP() << "this deal ended on three cards of one rank";
    }
    // Three cards left: most ranks are gone, and a spot nothing can decide shows no chances.
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        if (left(rank) == 0) {
            EXPECT_EQ(oddsCell(rank, kDecided), QStringLiteral("0.0%"));
            EXPECT_TRUE(oddsCell(rank, kWinIfDecided).isEmpty()) << "rank " << rank;
            EXPECT_TRUE(oddsCell(rank, kEdge).isEmpty()) << "rank " << rank;
        }
    }
    QTableWidget* shown = odds()->callTable();
    EXPECT_TRUE(shown->isVisible());
    ASSERT_EQ(shown->rowCount(), static_cast<int>(calls.size()));
    EXPECT_EQ(shown->item(0, 1)->toolTip(),
              calls.size() == 6 ? QStringLiteral("1/6") : QStringLiteral("1/3"));
    EXPECT_EQ(shown->item(0, 2)->text(),
              calls.size() == 6 ? QStringLiteral("4 to 1") : QStringLiteral("2 to 1"));
    ASSERT_TRUE(board().table().CallTheTurn(0, calls.back()));
    clickStack(0);  // any command brings the window up to date
    const int last = shown->rowCount() - 1;
    EXPECT_EQ(shown->item(last, 4)->text(), QStringLiteral("2"));
    EXPECT_TRUE(shown->item(last, 0)->font().bold());
    EXPECT_FALSE(shown->item(0, 0)->font().bold());

    click("ButtonTurn");
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(oddsCell(0, kDecided).isEmpty());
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

// Where the plot draws a point, worked out from its area and its axes' ranges.
QPoint pixelOf(const StatisticsParts& statistics, QPointF point) {
    const QRect area = statistics.plotArea();
    const QList<double> turns = statistics.turnRange();
    const QList<double> worth = statistics.worthRange();
    const double across = (point.x() - turns[0]) / (turns[1] - turns[0]);
    const double up = (point.y() - worth[0]) / (worth[1] - worth[0]);
    return {static_cast<int>(std::lround(area.left() + across * (area.width() - 1))),
            static_cast<int>(std::lround(area.bottom() - up * (area.height() - 1)))};
}

// Whether a pixel of the seat's colour lies at the point or beside it: the line is two pixels
// wide and smoothed.
bool drawnNear(const QImage& image, QPoint point, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor shown = image.pixelColor(point + QPoint(dx, dy));
            if (std::abs(shown.red() - colour.red()) <= 12 &&
                std::abs(shown.green() - colour.green()) <= 12 &&
                std::abs(shown.blue() - colour.blue()) <= 12) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(BoardViewTest, StatisticsPlotEachSeatedSeatsWorthInItsColour) {
    startWith("[Anvil]\ndrunk=1\n[Pipe]\ndrunk=1\n");
    clickMenu("ItemStatistics");
    ASSERT_TRUE(statistics().isVisible());
    EXPECT_TRUE(statistics().legendNames().isEmpty()) << "named before playing";

    for (int turn = 1; turn <= 3; ++turn) {
        clickStack(0);
        clickCoin(rankOf(board().table().state().Deck[board().table().state().DeckPosition + 1]));
        click("ButtonTurn");
        const QList<QPointF> tin = statistics().line(0);
        ASSERT_EQ(tin.size(), turn);
        EXPECT_EQ(tin[turn - 1].y(), board().table().SeatWorth(0));
        EXPECT_EQ(tin[turn - 1].x(), turn);
    }
    EXPECT_TRUE(statistics().line(1).isEmpty());
    EXPECT_EQ(statistics().legendNames(), QStringList{QStringLiteral("Tin")});
    // Tin's line passes through each of its points in its own colour.
    const QImage shown = statistics().plot()->grab().toImage();
    for (const QPointF& point : statistics().line(0)) {
        EXPECT_TRUE(drawnNear(shown, pixelOf(statistics(), point), seatColour(0)))
            << "turn " << point.x() << ", worth " << point.y();
    }
}

// A long evening: the plot keeps to about 64 points a seat ending on the last turn, the table
// keeps the exact totals, and a turn that moves neither axis repaints the lines' area alone.
TEST_F(BoardViewTest, StatisticsPlotALongEveningFromAFewPointsAndTheTableExactly) {
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemStatistics");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(statistics().window()));
    PaintWatch painted(*statistics().plot());
    constexpr std::int64_t kTurns = 300;
    int turns = 0;
    int alone = 0;
    while (turns < kTurns) {
        clickStack(0);
        clickCoin(turns % kRankCount);
        const QList<double> axes = statistics().turnRange() + statistics().worthRange();
        painted.forget();
        click("ButtonTurn");
        QApplication::processEvents();
        const int settled = statisticsCell(0, 1).toInt();
        if (settled > turns && axes == statistics().turnRange() + statistics().worthRange()) {
            EXPECT_EQ(painted.region() - statistics().plotArea(), QRegion())
                << "after turn " << settled;
            EXPECT_FALSE(painted.region().isEmpty()) << "after turn " << settled;
            ++alone;
        }
        turns = settled;
    }
    EXPECT_GT(alone, kTurns / 2) << "the axes moved on most turns";
    const QList<QPointF> tin = statistics().line(0);
    EXPECT_LE(tin.size(), 65);
    EXPECT_GE(tin.size(), 33);
    EXPECT_EQ(tin.front().x(), 1);
    EXPECT_EQ(tin.back().x(), kTurns);
    EXPECT_EQ(tin.back().y(), board().table().SeatWorth(0));
    EXPECT_EQ(statisticsCell(0, 7), QString::number(board().table().SeatWorth(0)));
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
    EXPECT_EQ(statistics().line(0).size(), kTurns);
    EXPECT_EQ(statistics().line(1).size(), kTurns);
    EXPECT_EQ(statistics().line(0).back().y(), 100 + won - pairs);
}

// The desktop's font at the size it sets for the whole application, 0 for the toolkit's own.
class StatisticsFontTest : public BoardViewTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (GetParam() > 0) {
            QFont large = QApplication::font();
            large.setPointSize(GetParam());
            QApplication::setFont(large);
        }
    }
    void TearDown() override {
        program.reset();
        QApplication::setFont(desktopFont);
    }

    const QFont desktopFont = QApplication::font();
};

// Nothing in the plot is cut or elided: each title and label has the room its text takes.
TEST_P(StatisticsFontTest, ThePlotShowsEveryTextWhole) {
    startWith("[Anvil]\ndrunk=1\n[Pipe]\ndrunk=1\n");
    // Tin bets, so that the legend names it.
    clickStack(0);
    clickCoin(0);
    click("ButtonTurn");
    clickMenu("ItemStatistics");
    ASSERT_TRUE(statistics().isVisible());
    const QWidget& plot = *statistics().plot();
    const QRect area = statistics().plotArea();
    const QFontMetrics metrics(plot.font());
    QFont boldFont = plot.font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const std::string at = " at " + std::to_string(GetParam()) + " pt";
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Each player's worth after every turn")),
              plot.width())
        << at;
    EXPECT_LE(bold.horizontalAdvance(QStringLiteral("Worth in checks")), area.height()) << at;
    EXPECT_LE(bold.horizontalAdvance(QStringLiteral("Turns since start-up")), area.width()) << at;
    EXPECT_EQ(statistics().legendNames(), QStringList{QStringLiteral("Tin")});
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Tin")) + metrics.height(), plot.width());
    // The worth labels fit between the upright title and the axis, the last turn's beside it.
    for (const double tick : statistics().worthTicks()) {
        const QString label = QString::number(static_cast<long long>(tick));
        EXPECT_LE(bold.height() + metrics.horizontalAdvance(label), area.left()) << at;
    }
    const QString last = QString::number(static_cast<long long>(statistics().turnTicks().back()));
    EXPECT_LE(pixelOf(statistics(), {statistics().turnTicks().back(), 0}).x() +
                  metrics.horizontalAdvance(last) / 2,
              plot.width())
        << at;
    // And the window holds the plot and the table whole.
    EXPECT_TRUE(statistics().window()->rect().contains(plot.geometry())) << at;
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, StatisticsFontTest, ::testing::Values(0, 16, 24));

}  // namespace
}  // namespace dd::test
