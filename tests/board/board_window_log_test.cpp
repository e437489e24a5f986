// SPDX-License-Identifier: MIT
// The log pane's lines, and its scroll bar whenever the text overflows it.

#include "board_window_fixture.h"
#include "embedded_fonts.h"
#include "game_log.h"
#include "table_set_up.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace dd::test {
namespace {

// The pane's lines reach it when control returns to the event loop, and the scroll bar then
// shows or hides in a call queued behind them.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool scrollBarShown(GameLog& log) {
    return log.memo()->verticalScrollBar()->isVisible();
}

// Whether the pane, scrolled to its top, shows its last row whole.
bool allRowsFit(GameLog& log) {
    QPlainTextEdit* pane = log.memo();
    pane->verticalScrollBar()->setValue(0);
    QTextCursor end(pane->document());
    end.movePosition(QTextCursor::End);
    return pane->cursorRect(end).bottom() < pane->viewport()->height();
}

void appendLines(GameLog& log, int count, const QString& text) {
    for (int i = 0; i < count; ++i) {
        log.AppendLogLine(text);
    }
}

// A line that takes one row of the 144-pixel pane, and one that wraps onto a second.
const QString kShortLine = QStringLiteral("Tin player has 98");
const QString kWrappingLine = QStringLiteral("Deuce & Queen bet collects 100");

TEST(GameLogTest, TheScrollBarShowsExactlyWhenTheTextIsTallerThanThePane) {
    QWidget canvas;
    canvas.resize(640, 396);
    GameLog log(&canvas, QRect(496, 0, 144, 388));
    canvas.show();
    const struct {
        const char* name;
        int lines;
        const QString& text;
        bool overflows;
    } cases[] = {
        {"no lines", 0, kShortLine, false},
        {"20 short lines", 20, kShortLine, false},
        {"40 short lines", 40, kShortLine, true},
        {"20 lines that wrap", 20, kWrappingLine, true},
        {"12 lines that wrap", 12, kWrappingLine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.ClearLog();
        appendLines(log, c.lines, c.text);
        settle();
        EXPECT_EQ(log.lineCount(), c.lines);
        EXPECT_EQ(scrollBarShown(log), c.overflows);
        EXPECT_EQ(allRowsFit(log), !c.overflows);
    }
}

// Counts the resizes of the widget it watches.
class ResizeCounter : public QObject {
public:
    explicit ResizeCounter(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::Resize ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// A turn empties the pane and fills it again in one handler: the text keeps the width it has
// beside the scroll bar, so the lines are not laid out at a second width; emptied for good, the
// pane loses its bar.
TEST(GameLogTest, EmptiedAndFilledAgainTheTextKeepsItsWidth) {
    QWidget canvas;
    canvas.resize(640, 396);
    GameLog log(&canvas, QRect(496, 0, 144, 388));
    canvas.show();
    appendLines(log, 40, kShortLine);
    settle();
    ASSERT_TRUE(scrollBarShown(log));
    ResizeCounter resizes(*log.memo()->viewport());
    log.ClearLog();
    appendLines(log, 40, kWrappingLine);
    settle();
    EXPECT_TRUE(scrollBarShown(log));
    EXPECT_EQ(resizes.count, 0);
    log.ClearLog();
    settle();
    EXPECT_FALSE(scrollBarShown(log));
    EXPECT_EQ(resizes.count, 1);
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

TEST(GameLogTest, ShowsSilverElevenPixelArialOnBlack) {
    QWidget canvas;
    GameLog log(&canvas, QRect(496, 0, 144, 388));
    const QPlainTextEdit* pane = log.memo();
    EXPECT_EQ(QFontInfo(pane->font()).family(), QString::fromLatin1(kArialFace));
    EXPECT_EQ(pane->font().pixelSize(), 11);
    EXPECT_EQ(pane->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(pane->palette().color(QPalette::Text), QColor(192, 192, 192));
}

// A pane whose text is out of view, as at the board's normal size, takes lines without laying
// them out; once its text comes into view it shows them as a pane that was in view all along,
// following the last line.
TEST(GameLogTest, LinesAddedOutOfViewShowAsThoughAddedInView) {
    QWidget inView;
    inView.resize(144, 388);
    GameLog seen(&inView, QRect(0, 0, 144, 388));
    QWidget outOfView;
    outOfView.resize(100, 388);
    GameLog unseen(&outOfView, QRect(200, 0, 144, 388));
    inView.show();
    outOfView.show();
    for (GameLog* log : {&seen, &unseen}) {
        appendLines(*log, 30, kShortLine);
        settle();
        log->ClearLog();
        appendLines(*log, 40, kWrappingLine);
        settle();
        appendLines(*log, 2, kShortLine);
        settle();
    }
    const QTextBlock last = unseen.memo()->document()->lastBlock();
    EXPECT_EQ(last.layout()->lineCount(), 0) << "laid out while out of view";
    EXPECT_TRUE(scrollBarShown(unseen));

    outOfView.resize(400, 388);
    settle();
    const QScrollBar& bar = *unseen.memo()->verticalScrollBar();
    EXPECT_GT(bar.maximum(), 0);
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(unseen.memo()->toPlainText(), seen.memo()->toPlainText());
    // The window shown last gives its pane the focus, and with it a caret.
    unseen.memo()->clearFocus();
    EXPECT_EQ(unseen.memo()->viewport()->grab().toImage(),
              seen.memo()->viewport()->grab().toImage());
}

// Line by line, as clicks write them, a pane out of view shows its scroll bar exactly when one
// in view does, and lays out none of the lines that fit while it is out of view.
TEST(GameLogTest, OutOfViewTheScrollBarShowsExactlyWhenInView) {
    for (const QString* text : {&kShortLine, &kWrappingLine}) {
        SCOPED_TRACE(text->toStdString());
        QWidget inView;
        inView.resize(144, 388);
        GameLog seen(&inView, QRect(0, 0, 144, 388));
        QWidget outOfView;
        outOfView.resize(100, 388);
        GameLog unseen(&outOfView, QRect(200, 0, 144, 388));
        inView.show();
        outOfView.show();
        for (int lines = 1; lines <= 40; ++lines) {
            for (GameLog* log : {&seen, &unseen}) {
                log->AppendLogLine(*text);
                settle();
            }
            ASSERT_EQ(scrollBarShown(unseen), scrollBarShown(seen)) << lines << " lines";
        }
        ASSERT_TRUE(scrollBarShown(unseen));
    }
    QWidget outOfView;
    outOfView.resize(100, 388);
    GameLog unseen(&outOfView, QRect(200, 0, 144, 388));
    outOfView.show();
    settle();
    appendLines(unseen, 3, kShortLine);
    settle();
    EXPECT_EQ(unseen.memo()->document()->firstBlock().layout()->lineCount(), 0);
}

TEST_F(BoardWindowTest, TheScrollBarFollowsTheTextThroughTurnsDealsAndClicks) {
    start();
    settings().seatOccupied.fill(true);
    // Every spot backed by every seat: whatever the deal, each seat's start and end lines and
    // the spots of the two cards drawn fill more rows than the pane holds.
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            TableSetUp(board().table()).ledger().Bets[seat][spot] = 1;
        }
    }
    GameLog& log = board().gameLog();

    control<QPushButton>("ButtonTurn")->click();
    settle();
    ASSERT_GT(log.lineCount(), 25);
    EXPECT_TRUE(scrollBarShown(log));

    board().ItemNewClick();
    settle();
    EXPECT_EQ(log.lineCount(), 0);
    EXPECT_FALSE(scrollBarShown(log));

    // Clicks write between turns: the pane overflows without a turn, and shows it.
    settings().seatOccupied = {true, false, false, false, false, false, false};
    for (int click = 0; click < 20 && !scrollBarShown(log); ++click) {
        board().betareaClick(0);
        settle();
        EXPECT_EQ(scrollBarShown(log), !allRowsFit(log)) << "after click " << click;
    }
    EXPECT_TRUE(scrollBarShown(log));
}

}  // namespace
}  // namespace dd::test
