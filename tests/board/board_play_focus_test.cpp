// SPDX-License-Identifier: MIT
// The whole board by keyboard: the layout's one Tab stop and its ring, the arrow keys, Space and
// Enter on a spot, the arrows on the buttons, and the seat and deal keys.

#include "announcer.h"
#include "board_play_fixture.h"
#include "spot_focus.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

namespace dd::test {
namespace {

class BoardFocusTest : public BoardPlayTest {
protected:
    void SetUp() override { startWith("[Anvil]\ndrunk=1\n", 1); }

    QString focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
    }
    // From the copper button, Tab reaches the layout.
    void tabToLayout() {
        focus("ButtonCopper");
        keyClick(Qt::Key_Tab);
    }
    QWidget* ring() { return board().spotFocus().ring(); }
};

TEST_F(BoardFocusTest, TabEntersTheLayoutArrowsMoveTheRingAndTabLeaves) {
    tabToLayout();
    EXPECT_EQ(focusName(), QStringLiteral("coin0"));
    EXPECT_TRUE(ring()->isVisible());
    EXPECT_EQ(ring()->geometry(), QRect(430, 170, 40, 40));

    keyClick(Qt::Key_Left);   // Ace & Deuce
    keyClick(Qt::Key_Down);   // Ace & Queen
    keyClick(Qt::Key_Right);  // Ace & King
    EXPECT_EQ(focusName(), QStringLiteral("coin26"));
    EXPECT_EQ(ring()->geometry(), QRect(430, 212, 40, 40));

    keyClick(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("MemoLog"));
    EXPECT_FALSE(ring()->isVisible());
    // Back into the layout at the spot it left, then out the other way.
    keyClick(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), QStringLiteral("coin26"));
    EXPECT_TRUE(ring()->isVisible());
    keyClick(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), QStringLiteral("ButtonCopper"));
    // No key on the way played, bet or changed a mode.
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");
}

TEST_F(BoardFocusTest, TheRingIsTwoPixelsOfWhiteOutsideTwoOfBlack) {
    tabToLayout();
    keyClick(Qt::Key_Left);  // Ace & Deuce, its coin at (400, 174) between the Deuce and the Ace
    const QImage canvas = board().clientArea()->widget()->grab().toImage();
    const struct {
        QPoint place;
        QColor colour;
    } pixels[] = {
        // Over the Deuce's card, over the Ace's card, over the felt above and below.
        {{396, 190}, Qt::white}, {{397, 190}, Qt::white}, {{398, 190}, Qt::black},
        {{399, 190}, Qt::black}, {{435, 190}, Qt::white}, {{434, 190}, Qt::white},
        {{433, 190}, Qt::black}, {{432, 190}, Qt::black}, {{416, 170}, Qt::white},
        {{416, 171}, Qt::white}, {{416, 172}, Qt::black}, {{416, 173}, Qt::black},
        {{416, 209}, Qt::white}, {{416, 208}, Qt::white}, {{416, 207}, Qt::black},
        {{416, 206}, Qt::black},
    };
    for (const auto& pixel : pixels) {
        EXPECT_EQ(canvas.pixelColor(pixel.place), pixel.colour)
            << pixel.place.x() << "," << pixel.place.y();
    }
}

TEST_F(BoardFocusTest, SpaceAndEnterOnASpotAreClicksWithEveryRule) {
    tabToLayout();
    keyClick(Qt::Key_Up);  // Ace & trey
    keyClick(Qt::Key_Space);
    keyClick(Qt::Key_Return);
    keyClick(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ledger().Bets[0][32], 3);
    EXPECT_EQ(amountText(32), QStringLiteral("3"));
    // The copper key, then Space: the bet is coppered, as a click would copper it.
    keyClick(Qt::Key_C);
    keyClick(Qt::Key_Space);
    EXPECT_TRUE(ledger().Coppered[0][32]);
    EXPECT_EQ(logLines().last(), QStringLiteral("Ace & trey coppered"));
    // Pulling on a spot without a bet warns, as a click does.
    keyClick(Qt::Key_Right);  // Ace bet
    keyClick(Qt::Key_P);
    keyClick(Qt::Key_Space);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(logLines().last(), QStringLiteral("Tin player has 97"));
}

TEST_F(BoardFocusTest, TheKeyMapWorksWhileASpotHasTheFocus) {
    tabToLayout();
    keyClick(Qt::Key_Down);
    keyClick(Qt::Key_K);
    keyClick(Qt::Key_2);
    EXPECT_EQ(ledger().Bets[0][12], 1);
    EXPECT_EQ(ledger().Bets[0][1], 1);
    keyClick(Qt::Key_Shift);
    EXPECT_EQ(modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items on");
    keyClick(Qt::Key_Shift);
    keyClick(Qt::Key_P);
    EXPECT_EQ(modes(), "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets items on");
    EXPECT_EQ(focusName(), QStringLiteral("coin26"));
}

TEST_F(BoardFocusTest, ArrowsOnTheButtonsMoveAmongTheButtonsOnly) {
    struct Case {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Case placing[] = {
        {"ButtonTurn", Qt::Key_Left, "ButtonPlace"},
        {"ButtonPlace", Qt::Key_Up, "ButtonCopper"},
        {"ButtonCopper", Qt::Key_Left, "ButtonCopper"},
        {"ButtonCopper", Qt::Key_Down, "ButtonPlace"},
        {"ButtonPlace", Qt::Key_Right, "ButtonTurn"},
        {"ButtonTurn", Qt::Key_Right, "ButtonTurn"},
        {"ButtonTurn", Qt::Key_Down, "ButtonTurn"},
    };
    for (const Case& c : placing) {
        focus(c.from);
        keyClick(c.key);
        EXPECT_EQ(focusName(), QString::fromLatin1(c.to)) << c.from << " " << c.key;
    }
    keyClick(Qt::Key_H);
    keyClick(Qt::Key_P);
    focus("ButtonTurn");
    keyClick(Qt::Key_Left);
    EXPECT_EQ(focusName(), QStringLiteral("ButtonPull"));
    keyClick(Qt::Key_Left);
    EXPECT_EQ(focusName(), QStringLiteral("ButtonCopper"));
    EXPECT_EQ(board().table().state().DeckPosition, 0);
}

TEST_F(BoardFocusTest, SeatKeysGoRoundTheSeatedSeatsAsAStackClickDoes) {
    startWith("[Anvil]\ndrunk=1\n[Kettle]\ndrunk=1\ncheque=40\n[Wagon]\ndrunk=1\n", 1);
    keyClick(Qt::Key_A);
    keyClick(Qt::Key_P);
    ASSERT_FALSE(board().table().state().PlacingMode);
    const struct {
        Qt::Key key;
        Seat current;
        const char* line;
    } steps[] = {
        {Qt::Key_N, 2, "Grape player has 40"}, {Qt::Key_N, 5, "Lime player has 100"},
        {Qt::Key_N, 0, "Tin player has 99"},   {Qt::Key_B, 5, "Lime player has 100"},
        {Qt::Key_B, 2, "Grape player has 40"},
    };
    for (const auto& step : steps) {
        keyClick(step.key);
        EXPECT_EQ(board().table().state().CurrentSeat, step.current) << step.line;
        EXPECT_EQ(logLines(), QStringList{QString::fromLatin1(step.line)});
        EXPECT_EQ(board().spotDisplay().ring()->x(), 16 + 40 * step.current - 4) << step.line;
    }
    // As a stack click, the seat key leaves placing mode selected.
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");
}

TEST_F(BoardFocusTest, TheSeatAndDealKeysActWhereverTheFocusIsOnTheBoard) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n", 1);
    keyClick(Qt::Key_Q);
    keyClick(Qt::Key_P);  // ButtonPull shown until the first seat key
    int deckPosition = board().table().state().DeckPosition;
    Seat current = 0;
    for (const char* focused : {"ButtonPull", "ButtonTurn", "ButtonCopper", "coin0", "MemoLog"}) {
        focus(focused);
        keyClick(Qt::Key_D);
        EXPECT_EQ(board().table().state().DeckPosition, deckPosition + 2) << focused;
        deckPosition = board().table().state().DeckPosition;
        keyClick(Qt::Key_N);
        current = static_cast<Seat>(1 - current);
        EXPECT_EQ(board().table().state().CurrentSeat, current) << focused;
    }
    // The log pane still keeps the key map's keys to itself.
    keyClick(Qt::Key_K);
    EXPECT_EQ(ledger().Bets[current][12], 0);
}

// The log lies right of the normal window: Tab scrolls to it, and an arrow key back on the
// layout brings the focused spot and its whole ring into view again.
TEST_F(BoardFocusTest, TheFocusedSpotAndItsRingAreAlwaysInsideTheWindow) {
    QScrollArea* area = board().clientArea();
    tabToLayout();
    keyClick(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("MemoLog"));
    ASSERT_GT(area->horizontalScrollBar()->maximum(), 0);
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    keyClick(Qt::Key_Backtab);
    // Left across the layout to the Seven, then down.
    for (int step = 0; step < 13; ++step) {
        keyClick(step < 12 ? Qt::Key_Left : Qt::Key_Down);
        const QRect shown(ring()->mapTo(area->viewport(), QPoint(0, 0)), ring()->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown))
            << focusName().toStdString() << " ring at " << shown.x() << "," << shown.y();
    }
}

// The stacks are one Tab stop after the log, at the current seat's stack; Left and Right go
// round the seated seats, Space takes the seat, and readers hear the seat, checks and current.
TEST_F(BoardFocusTest, StacksTakeTheFocusAndSpaceMakesTheirSeatCurrent) {
    startWith("[Anvil]\ndrunk=1\n[Kettle]\ndrunk=1\ncheque=40\n[Wagon]\ndrunk=1\n", 1);
    focus("MemoLog");
    keyClick(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("ImageCheck0"));
    QWidget* stackRing = board().findChild<QWidget*>(QStringLiteral("StackFocusRing"));
    ASSERT_NE(stackRing, nullptr);
    EXPECT_TRUE(stackRing->isVisible());
    EXPECT_EQ(stackRing->geometry(), QRect(12, 316, 40, 40));
    EXPECT_EQ(board().spotDisplay().stackImage(0)->accessibleDescription(),
              QStringLiteral("100 checks, current"));

    keyClick(Qt::Key_Left);  // round to Lime, the last seated seat
    EXPECT_EQ(focusName(), QStringLiteral("ImageCheck5"));
    keyClick(Qt::Key_Right);
    keyClick(Qt::Key_Right);
    EXPECT_EQ(focusName(), QStringLiteral("ImageCheck2"));
    EXPECT_EQ(board().spotDisplay().stackImage(2)->accessibleDescription(),
              QStringLiteral("40 checks"));
    keyClick(Qt::Key_Space);
    EXPECT_EQ(board().table().state().CurrentSeat, 2);
    EXPECT_EQ(board().announcer().lastAnnouncement(),
              QStringLiteral("Grape is playing, 40 in hand"));
    EXPECT_EQ(board().spotDisplay().stackImage(2)->accessibleDescription(),
              QStringLiteral("40 checks, current"));
    EXPECT_EQ(board().spotDisplay().stackImage(0)->accessibleDescription(),
              QStringLiteral("100 checks"));
    // The key map works on a stack as on a spot, for the current seat.
    keyClick(Qt::Key_A);
    EXPECT_EQ(ledger().Bets[2][0], 1);
    EXPECT_EQ(board().announcer().lastAnnouncement(),
              QStringLiteral("Grape: 1 on the Ace bet, 39 in hand"));
    // The Tab stop follows the current seat, whichever way it changed.
    keyClick(Qt::Key_N);
    focus("MemoLog");
    keyClick(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("ImageCheck5"));
    keyClick(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("ButtonTurn"));
}

}  // namespace
}  // namespace dd::test
