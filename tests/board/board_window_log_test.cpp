// SPDX-License-Identifier: MIT
// The log pane's lines and the rule that only a turn's settlement switches its scroll bar.

#include "board_window_fixture.h"

#include "game_log.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace dd::test {
namespace {

Qt::ScrollBarPolicy ScrollBar(GameLog& log) {
    return log.memo()->verticalScrollBarPolicy();
}

void AppendLines(GameLog& log, int count) {
    for (int i = 0; i < count; ++i) {
        log.AppendLogLine(QStringLiteral("line %1").arg(i));
    }
}

TEST(GameLogTest, MoreThan25LinesGiveTheScrollBarAnd25OrFewerTakeItAway) {
    QWidget canvas;
    GameLog log(&canvas, QRect(496, 0, 144, 388));
    const std::pair<int, Qt::ScrollBarPolicy> cases[] = {
        {0, Qt::ScrollBarAlwaysOff},
        {25, Qt::ScrollBarAlwaysOff},
        {26, Qt::ScrollBarAlwaysOn},
        {40, Qt::ScrollBarAlwaysOn},
    };
    for (const auto& [lines, policy] : cases) {
        log.ClearLog();
        AppendLines(log, lines);
        log.UpdateLogScrollBar();
        EXPECT_EQ(log.lineCount(), lines);
        EXPECT_EQ(ScrollBar(log), policy) << lines;
    }
}

TEST(GameLogTest, OnlyTheUpdateSwitchesTheScrollBar) {
    QWidget canvas;
    GameLog log(&canvas, QRect(496, 0, 144, 388));
    AppendLines(log, 30);
    EXPECT_EQ(ScrollBar(log), Qt::ScrollBarAlwaysOff);

    log.UpdateLogScrollBar();
    log.ClearLog();
    EXPECT_EQ(log.lineCount(), 0);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(ScrollBar(log), Qt::ScrollBarAlwaysOn);
}

TEST(GameLogTest, KeepsLinesOldestFirstAndIsReadOnly) {
    QWidget canvas;
    GameLog log(&canvas, QRect(496, 0, 144, 388));
    log.AppendLogLine(QStringLiteral("Ace bet placed 2"));
    log.AppendLogLine(QStringLiteral("Tin player has 98"));

    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("Ace bet placed 2"),
                                        QStringLiteral("Tin player has 98")}));
    EXPECT_TRUE(log.memo()->isReadOnly());
    EXPECT_EQ(log.memo()->objectName(), QStringLiteral("MemoLog"));
}

TEST_F(BoardWindowTest, ALongTurnShowsTheScrollBarAndTheNextDealKeepsIt) {
    Start();
    settings().seatOccupied.fill(true);
    // High Card is decided every turn, and so is the rank spot of each card drawn.
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        for (SpotIndex spot = 0; spot <= 13; ++spot) {
            board().table().ledger.Bets[seat][spot] = 1;
        }
    }
    GameLog& log = board().gameLog();

    control<QPushButton>("ButtonTurn")->click();
    ASSERT_GT(log.lineCount(), 25);
    EXPECT_EQ(ScrollBar(log), Qt::ScrollBarAlwaysOn);

    board().ItemNewClick();
    EXPECT_EQ(log.lineCount(), 0);
    EXPECT_EQ(ScrollBar(log), Qt::ScrollBarAlwaysOn);

    settings().seatOccupied = {true, false, false, false, false, false, false};
    board().table().ClearAllBets();
    control<QPushButton>("ButtonTurn")->click();
    EXPECT_EQ(log.lineCount(), 2);
    EXPECT_EQ(ScrollBar(log), Qt::ScrollBarAlwaysOff);
}

}  // namespace
}  // namespace dd::test
