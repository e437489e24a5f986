// SPDX-License-Identifier: MIT
// The board as a screen reader sees it: spots and stacks as buttons with their bets, checks and
// current seat, the cards and the case keeper by name, the copper and mode buttons' state. What
// readers are told as it changes needs a live accessibility bridge: the whole-program test
// under AT-SPI hears it.

#include "board_play_fixture.h"
#include "card_display.h"
#include "spot_focus.h"
#include "table_set_up.h"

#include <QAccessible>
#include <QScrollArea>

namespace dd::test {
namespace {

// Reads the controls through Qt's own accessibility interfaces, inside the test process, and
// compares names, descriptions, states and actions with the table and the log. Commands come both
// from a reader's actions and from the inherited mouse and key helpers, so a test can mix the two
// and expect one shared result.
class BoardAccessibilityTest : public BoardPlayTest {
protected:
    void SetUp() override {
        // The expectations below rest on this start: seat 0 (Tin) is current with 100 checks, seat
        // 1 (Brass) has the 30 given here, seat 6 (Ocean) is the third, and one press on a spot
        // stakes 2.
        startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\ncheque=30\n[Ridge]\ndrunk=1\n", 2);
    }

    // Qt caches the interface and owns it, so callers must not delete it. The object's name in the
    // message tells which control failed, as many tests ask for several.
    static QAccessibleInterface* reader(QObject* object) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(reader, nullptr) << object->objectName().toStdString();
        return reader;
    }
    QAccessibleInterface* reader(const char* name) { return reader(control(name)); }
    static void press(QAccessibleInterface* reader) {
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    static QString name(QAccessibleInterface* reader) { return reader->text(QAccessible::Name); }
    static QString description(QAccessibleInterface* reader) {
        return reader->text(QAccessible::Description);
    }
};

TEST_F(BoardAccessibilityTest, SpotsAreButtonsThatTellTheirBetsAndBetWhenPressed) {
    QAccessibleInterface* ace = reader("coin0");
    EXPECT_EQ(ace->role(), QAccessible::Button);
    EXPECT_EQ(name(ace), QStringLiteral("Ace bet"));
    EXPECT_EQ(description(ace), QStringLiteral("no bets"));
    EXPECT_TRUE(ace->state().focusable);
    EXPECT_TRUE(
        ace->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    press(ace);
    press(ace);
    // Two presses of 2 make 4 on spot 0 and leave Tin 96 of the 100 checks.
    EXPECT_EQ(ledger().Bets[0][0], 4);
    EXPECT_EQ(logLines().last(), QStringLiteral("Tin player has 96"));
    // With the copper armed, the next press coppers Tin's bet and adds nothing to it: the
    // description still says 4. The bets of Brass and Ocean that follow are not coppered.
    keyClick(Qt::Key_C);
    press(ace);
    clickStack(1);
    press(ace);
    clickStack(6);
    press(ace);
    EXPECT_EQ(description(ace), QStringLiteral("Tin 4, coppered; Brass 2; Ocean 2"));
    // A bet of more than the amount label shows is told in full.
    TableSetUp(board().table()).ledger().Bets[6][0] = 1250;
    // The ledger was written directly, past the board's own commands, so the spot is redrawn by
    // hand before its description is read again.
    board().RedrawSpot(0);
    EXPECT_EQ(description(ace), QStringLiteral("Tin 4, coppered; Brass 2; Ocean 1250"));
}

TEST_F(BoardAccessibilityTest, ASpotTakesTheFocusFromAReaderAndMovesTheRing) {
    QAccessibleInterface* king = reader("coin12");
    king->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(king->state().focused);
    // The focus, the remembered stop and the visible ring have to move together, also when the
    // request comes from a reader and not from a key.
    EXPECT_EQ(board().spotFocus().stopSpot(), 12);
    EXPECT_TRUE(board().spotFocus().ring()->isVisible());
    // Left of the King, spot 12, comes spot 25, Queen & King, and not spot 11: the arrow keys do
    // not follow the spot numbers.
    keyClick(Qt::Key_Left);
    EXPECT_TRUE(reader("coin25")->state().focused);
    EXPECT_FALSE(king->state().focused);
}

TEST_F(BoardAccessibilityTest, StacksAreButtonsWithTheirChecksAndTheCurrentSeatSelected) {
    QAccessibleInterface* brass = reader("ImageCheck1");
    EXPECT_EQ(brass->role(), QAccessible::Button);
    EXPECT_EQ(name(brass), QStringLiteral("Brass Player checks"));
    EXPECT_EQ(description(brass), QStringLiteral("30 checks"));
    // Its actions all work: no value, whose Increase and Decrease could change nothing.
    EXPECT_EQ(brass->valueInterface(), nullptr);
    // Compares the whole list, so an extra action fails the test as much as a missing one.
    EXPECT_EQ(brass->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::setFocusAction()}));
    EXPECT_TRUE(brass->state().selectable);
    EXPECT_FALSE(brass->state().selected);
    EXPECT_TRUE(reader("ImageCheck0")->state().selected);

    // Pressing a stack makes its seat the current one. The selection has to leave Tin's stack in
    // the same step, and the log gains exactly one line.
    press(brass);
    EXPECT_EQ(board().table().state().CurrentSeat, 1);
    EXPECT_TRUE(brass->state().selected);
    EXPECT_FALSE(reader("ImageCheck0")->state().selected);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Brass player has 30")});

    press(reader("coin5"));
    // The bet on spot 5 takes 2 from the 30 checks of Brass, the current seat; Tin keeps 100 and
    // is no longer told as current.
    EXPECT_EQ(description(brass), QStringLiteral("28 checks, current"));
    EXPECT_EQ(description(reader("ImageCheck0")), QStringLiteral("100 checks"));
    EXPECT_TRUE(brass->state().focusable);
    QAccessibleInterface* tin = reader("ImageCheck0");
    tin->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(tin->state().focused);
}

TEST_F(BoardAccessibilityTest, TheCanvasShowsReadersTheControlsButNotTheAmountsOrDecorations) {
    QAccessibleInterface* canvas = reader(board().clientArea()->widget());
    QStringList children;
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface* child = canvas->child(i);
        // Readers walk the tree in both directions, so a child's index must lead back to the same
        // child and its parent to the canvas.
        EXPECT_EQ(canvas->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), canvas->object());
        children << child->object()->objectName();
    }
    for (const char* shown : {"coin0", "coin53", "ImageCheck0", "ImageCheck6", "icarda", "icardk",
                              "ImagePlayer", "ImageBanker", "ImageCase", "ButtonTurn",
                              "ButtonPlace", "ButtonPull", "ButtonCopper", "MemoLog"}) {
        EXPECT_TRUE(children.contains(QString::fromLatin1(shown))) << shown;
    }
    // Readers lose nothing by these being left out: the amount on a spot, for one, is already in
    // that spot's description.
    for (const char* hidden : {"amount0", "LabelCheck0", "Shape1", "Shapehilite", "SpotFocusRing",
                               "ImageBoxne", "hicardImage"}) {
        EXPECT_FALSE(children.contains(QString::fromLatin1(hidden))) << hidden;
    }
    EXPECT_EQ(name(reader("icarda")), QStringLiteral("Ace"));
    EXPECT_EQ(name(reader("icardt")), QStringLiteral("Ten"));
}

TEST_F(BoardAccessibilityTest, TheDealtCardsAndTheCaseKeeperReadAsText) {
    // Cards count from 0 in suits of 13, ace first: 23 is 13 + 10, the Jack of the second suit,
    // Clubs. Below, 8 is the Nine of Spades, and 46 is 39 + 7, the Eight of Diamonds.
    board().ShowSodaCard(23);
    EXPECT_EQ(name(reader("ImagePlayer")), QStringLiteral("Soda: Jack of Clubs"));
    // The soda is a single card, so the banker's picture must be hidden from readers until a turn
    // shows two.
    EXPECT_TRUE(reader("ImageBanker")->state().invisible);

    board().ShowTurnCards(8, 46);
    EXPECT_EQ(name(reader("ImagePlayer")), QStringLiteral("Player's card: Nine of Spades"));
    EXPECT_EQ(name(reader("ImageBanker")), QStringLiteral("Banker's card: Eight of Diamonds"));

    // Ranks that are not set stay at 0 shown. What is left is four minus what was shown: 1 gives
    // 3, 0 gives 4 and 4 gives 0.
    RankCounts counts{};
    counts[0] = 1;
    counts[12] = 4;
    board().DrawCaseKeeper(counts);
    QAccessibleInterface* caseKeeper = reader("ImageCase");
    EXPECT_EQ(name(caseKeeper), QStringLiteral("Case keeper"));
    const QString text = description(caseKeeper);
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Ace 1 shown, 3 left; Deuce 0 shown, 4 left; Trey ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("; King 4 shown, 0 left"))) << text.toStdString();
}

TEST_F(BoardAccessibilityTest, TheCopperButtonIsCheckedWhileArmedAndTheModeButtonNamesTheMode) {
    QAccessibleInterface* copper = reader("ButtonCopper");
    EXPECT_TRUE(copper->state().checkable);
    EXPECT_FALSE(copper->state().checked);
    keyClick(Qt::Key_C);
    EXPECT_TRUE(copper->state().checked);
    keyClick(Qt::Key_Shift);
    EXPECT_FALSE(copper->state().checked);
    // A reader's press animates the click, which lands a moment later.
    press(copper);
    // The wait runs the event loop until the animated click has landed; a plain check straight
    // after the press would come too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return copper->state().checked; }));
    // The checked state alone could change without the board following, so the betting mode is
    // compared as well.
    EXPECT_EQ(modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off");
    press(copper);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copper->state().checked; }));
    EXPECT_FALSE(board().bettingControls().CopperMode());
    // A reader's toggle flips the check at once; it arms and disarms as a click does.
    copper->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(copper->state().checked);
    EXPECT_EQ(modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off");
    copper->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(board().bettingControls().CopperMode());

    EXPECT_EQ(name(reader("ButtonPlace")), QStringLiteral("Placing bets"));
    // A bets on the Ace first, so that Tin has a bet to pull when P changes the mode.
    keyClick(Qt::Key_A);
    keyClick(Qt::Key_P);
    // The two mode buttons take turns: the one that does not apply is hidden, and the name of the
    // visible one tells the mode.
    EXPECT_TRUE(reader("ButtonPlace")->state().invisible);
    EXPECT_FALSE(reader("ButtonPull")->state().invisible);
    EXPECT_EQ(name(reader("ButtonPull")), QStringLiteral("Pulling bets"));
}

}  // namespace
}  // namespace dd::test
