// SPDX-License-Identifier: MIT
// Betting on the real board with the mouse: placing, pulling, coppering and the modes.

#include "board_play_fixture.h"
#include "image_library.h"

#include <QAccessible>

#include <functional>

namespace dd::test {
namespace {

// Drives the betting controls of a running board, mostly by mouse, and compares what a command
// leaves in the ledger, the purse, the log, the spot pictures and the mode controls. Tests start
// the program afresh through startWith, which gives a standard bet of 2 unless told otherwise; a
// seat section without a cheque entry starts with 100 checks in hand. A click on a spot places,
// pulls or coppers according to the mode left by earlier clicks, so the order of steps within a
// test matters. The helpers turn shown and stored pictures into images that can be compared.
QImage coinPicture(QLabel* coin) {
    return coin->pixmap().toImage();
}

// QImage compares by content, so a test can tell which picture a coin shows without knowing how
// the board chose it.
QImage icon(const char* name) {
    return ImageLibrary::pixmap(QString::fromLatin1(name)).toImage();
}

// The bet is the smaller of the standard bet and the checks in hand: with a standard bet of 5 and
// 3 in hand, 3 are placed and 0 stay. With 0 or fewer in hand the command still runs and logs, so
// -3 in hand turns into a bet of -3 and a purse of 0.
TEST_F(BoardPlayTest, APlacingClickMovesOneStandardBetOrAllThatIsInHand) {
    struct Case {
        int standardBet;
        int checks;
        std::int32_t bet;
        const char* placed;
        QStringList warnings;
    };
    // The negative bet still counts in the seat's worth, which stays below 0.
    const QString broke = QStringLiteral("Tin player is broke. Take a break until the next game.");
    const Case cases[] = {
        {2, 20, 2, "Ace bet placed 2", {}},
        {5, 3, 3, "Ace bet placed 3", {}},
        {5, 0, 0, "Ace bet placed 0", {}},
        {5, -3, -3, "Ace bet placed -3", {broke}},
    };
    for (const Case& c : cases) {
        // Restarting for each case empties the log and the layout. startWith also clears the
        // prompts after the start, so the warnings compared below come from the placing click
        // alone.
        startWith("[Anvil]\ndrunk=1\ncheque=" + std::to_string(c.checks) + "\n", c.standardBet);
        clickCoin(0);

        const std::int32_t left = c.checks - c.bet;
        EXPECT_EQ(ledger().Bets[0][0], c.bet) << c.placed;
        EXPECT_EQ(purse(0).Checks, left) << c.placed;
        EXPECT_EQ(stackText(0), QString::number(left)) << c.placed;
        const QStringList expected = {QString::fromLatin1(c.placed),
                                      QStringLiteral("Tin player has %1").arg(left)};
        EXPECT_EQ(logLines(), expected);
        EXPECT_EQ(board().spotDisplay().amount(0)->isVisible(), c.bet > 0) << c.placed;
        // Enabled after any placement, whatever is left on the layout.
        EXPECT_TRUE(control<QAction>("ItemPullAll")->isEnabled()) << c.placed;
        EXPECT_EQ(prompts.texts(), c.warnings) << c.placed;
    }
}

// The amounts run 5, 3, 1, 0: two pulls of the standard 2, then the 1 that is left. The purse
// mirrors them with 97, 99 and 100.
TEST_F(BoardPlayTest, PullsTakeOneStandardBetThenWhatIsLeftThenWarn) {
    startWith("[Anvil]\ndrunk=1\n", 5);
    clickCoin(0);
    // Changed after the bet of 5 was placed, so the pulls prove that their size follows the
    // setting of the moment and not the size of the placement.
    settings().standardBet = 2;
    click("ButtonPlace");

    const std::pair<std::int32_t, const char*> pulls[] = {
        {3, "Ace bet pulled 2"}, {1, "Ace bet pulled 2"}, {0, "Ace bet pulled 1"}};
    for (const auto& [left, line] : pulls) {
        clickAmount(0);
        EXPECT_EQ(ledger().Bets[0][0], left);
        EXPECT_EQ(purse(0).Checks, 100 - left);
        EXPECT_EQ(lastLogLines(2),
                  QStringList({QString::fromLatin1(line),
                               QStringLiteral("Tin player has %1").arg(100 - left)}));
    }
    // At zero the amount label hides and the coin loses its picture, so the next click has to go
    // to the coin instead of the label.
    EXPECT_FALSE(board().spotDisplay().amount(0)->isVisible());
    EXPECT_EQ(coinPicture(board().spotDisplay().coin(0)), icon("null"));
    EXPECT_TRUE(prompts.shown.empty());

    // Nothing left: the warning, then the command runs through with nothing pulled.
    clickCoin(0);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have no checks here to pull.")});
    EXPECT_EQ(lastLogLines(2), QStringList({QStringLiteral("Ace bet pulled 0"),
                                            QStringLiteral("Tin player has 100")}));
    EXPECT_EQ(purse(0).Checks, 100);
    EXPECT_TRUE(control<QAction>("ItemPullBets")->isEnabled());
}

// A copper click needs a bet to act on. On the empty spot it warns, logs nothing and leaves copper
// armed; on the Ace it coppers and disarms.
TEST_F(BoardPlayTest, CopperArmedOnAnEmptySpotWarnsAndStaysArmedForTheNextSpot) {
    startWith("[Anvil]\ndrunk=1\n");
    clickCoin(0);
    click("ButtonCopper");
    const QStringList linesBefore = logLines();

    clickCoin(5);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have no bet here to copper.")});
    EXPECT_EQ(logLines(), linesBefore);
    EXPECT_EQ(modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items on");

    // The amount label takes the same command as the coin beneath it. With copper armed the click
    // changes only the flag, so the bet stays at 2 instead of growing to 4.
    clickAmount(0);
    EXPECT_TRUE(ledger().Coppered[0][0]);
    EXPECT_EQ(ledger().Bets[0][0], 2);
    EXPECT_EQ(logLines().last(), QStringLiteral("Ace bet coppered"));
    EXPECT_EQ(coinPicture(board().spotDisplay().coin(0)), icon("copper0"));
    EXPECT_EQ(board().spotDisplay().amount(0)->palette().color(QPalette::WindowText),
              QColor(Qt::white));
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on");

    // Coppering is a toggle: arming again and clicking the same bet makes it plain. It has to be
    // armed anew because the click before used it up.
    click("ButtonCopper");
    clickCoin(0);
    EXPECT_FALSE(ledger().Coppered[0][0]);
    EXPECT_EQ(logLines().last(), QStringLiteral("Ace bet uncoppered"));
    EXPECT_EQ(coinPicture(board().spotDisplay().coin(0)), icon("check0"));
}

// The first paint shows no coppered bet, so no copper icon is decoded for it; the first coppered
// bet decodes its seat's icon alone, and once.
TEST_F(BoardPlayTest, ACopperIconIsDecodedWhenACopperedBetFirstShowsIt) {
    startWith("[Anvil]\ndrunk=1\n");
    EXPECT_EQ(board().copperIcons().decoded(), 0);
    // Both bets belong to seat 0 and share the picture copper0, so the second spot must reuse the
    // decoded icon and the count ends at 1, not 2.
    for (const SpotIndex spot : {SpotIndex{0}, SpotIndex{1}}) {
        clickCoin(spot);
        click("ButtonCopper");
        clickAmount(spot);
        EXPECT_EQ(coinPicture(board().spotDisplay().coin(spot)), icon("copper0"));
    }
    EXPECT_EQ(board().copperIcons().decoded(), 1);
}

// The first paint shows no bet, so no amount label is made for it; a bet makes its spot's.
TEST_F(BoardPlayTest, AnAmountLabelIsMadeWhenItsSpotFirstShowsABet) {
    startWith("[Anvil]\ndrunk=1\n");
    // Searches the board's children by object name instead of asking for one spot, so a label made
    // for a wrong spot would show up in the list too.
    const auto amountLabels = [this] {
        QStringList names;
        for (const QLabel* label : board().findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QStringLiteral("amount"))) {
                names << label->objectName();
            }
        }
        return names;
    };
    EXPECT_TRUE(amountLabels().isEmpty());
    clickCoin(7);
    // The second bet on the spot must update the label already there: one name in the list, and a
    // text of 4 from two bets of 2.
    clickCoin(7);
    EXPECT_EQ(amountLabels(), QStringList{QStringLiteral("amount7")});
    EXPECT_EQ(amountText(7), QStringLiteral("4"));
}

// A bet is coppered or plain as a whole, so adding to it cannot leave part of it coppered. The
// seat starts with 4 checks: the first two placements use them up at 2 each, and the third adds 0
// yet still removes the copper.
TEST_F(BoardPlayTest, PlacingOnACopperedBetMakesTheWholeBetPlainEvenWithNothingInHand) {
    startWith("[Anvil]\ndrunk=1\ncheque=4\n");
    // Arms copper and spends it on the Ace, which leaves the board in placing mode for the next
    // click. The bet must be plain beforehand, or the toggle would remove the copper instead.
    const auto copperAce = [this] {
        click("ButtonCopper");
        clickCoin(0);
        ASSERT_TRUE(ledger().Coppered[0][0]);
    };
    const auto expectPlainAce = [this](std::int32_t bet) {
        EXPECT_EQ(ledger().Bets[0][0], bet);
        EXPECT_FALSE(ledger().Coppered[0][0]);
        EXPECT_EQ(coinPicture(board().spotDisplay().coin(0)), icon("check0"));
        EXPECT_EQ(board().spotDisplay().amount(0)->palette().color(QPalette::WindowText),
                  QColor(Qt::black));
        EXPECT_EQ(amountText(0), QString::number(bet));
    };
    clickCoin(0);
    copperAce();
    clickAmount(0);
    expectPlainAce(4);
    EXPECT_EQ(purse(0).Checks, 0);

    copperAce();
    clickAmount(0);
    expectPlainAce(4);
    EXPECT_EQ(lastLogLines(2), QStringList({QStringLiteral("Ace bet placed 0"),
                                            QStringLiteral("Tin player has 0")}));
}

// Armed copper takes precedence over pulling: the first click coppers the bet of 2 and leaves it
// whole, and only the second one pulls it. The cursor number is 5 after the copper is spent,
// although the mode is still pulling.
TEST_F(BoardPlayTest, SwitchingToPullingWhileArmedStillCoppersAndKeepsPulling) {
    startWith("[Anvil]\ndrunk=1\n");
    clickCoin(13);
    click("ButtonCopper");
    click("ButtonPlace");
    EXPECT_EQ(modes(), "pulling armed cursor 7 ButtonPull &Pull &Place Bets items on");

    clickCoin(13);
    EXPECT_TRUE(ledger().Coppered[0][13]);
    EXPECT_EQ(ledger().Bets[0][13], 2);
    EXPECT_EQ(logLines().last(), QStringLiteral("High Card bet coppered"));
    EXPECT_EQ(modes(), "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on");

    clickCoin(13);
    EXPECT_EQ(ledger().Bets[0][13], 0);
    EXPECT_EQ(logLines().last(), QStringLiteral("Tin player has 100"));
}

TEST_F(BoardPlayTest, TheFirstSpotClickAfterATurnClearsTheLogAlsoWhenItCoppers) {
    startWith("[Anvil]\ndrunk=1\n", 2, 1);  // Maintain: the bet stays after the turn
    clickCoin(13);
    click("ButtonTurn");
    // Placing alone writes two lines, so more than two proves that the turn wrote something for
    // the next spot click to clear.
    ASSERT_GT(logLines().size(), 2);

    click("ButtonCopper");
    clickCoin(13);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("High Card bet coppered")});
    // Clearing happens once per turn: the two lines of this placement join the copper line, which
    // makes three.
    clickCoin(0);
    EXPECT_EQ(logLines().size(), 3);
}

// Both seats bet on the Ace, Tin 2 and Brass 4, and Tin also has 2 on spot 12. After Tin's pull
// the Ace must show Brass's amount and coin, while spot 12 goes blank.
TEST_F(BoardPlayTest, PullAllReturnsOnlyTheCurrentSeatsBetsAndWritesNothing) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    clickCoin(0);
    clickCoin(12);
    clickStack(1);
    clickCoin(0);
    clickCoin(0);
    clickStack(0);
    const QStringList linesBefore = logLines();

    clickMenu("ItemPullAll");
    EXPECT_EQ(purse(0).Checks, 100);
    EXPECT_EQ(board().table().SumOfBets(0), 0);
    EXPECT_EQ(ledger().Bets[1][0], 4);
    EXPECT_EQ(amountText(0), QStringLiteral("4"));
    EXPECT_EQ(coinPicture(board().spotDisplay().coin(0)), icon("check1"));
    EXPECT_FALSE(board().spotDisplay().amount(12)->isVisible());
    EXPECT_EQ(stackText(0), QStringLiteral("100"));
    EXPECT_EQ(logLines(), linesBefore);
    // The pull items are off although Brass still has 4 on the layout, so another seat's bets do
    // not keep them enabled.
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");
}

// The steps form one chain: each starts from the mode the one before left, so inserting or moving
// a step changes what the later ones should expect.
TEST_F(BoardPlayTest, TheModesAfterEachCommand) {
    startWith("[Anvil]\ndrunk=1\n");
    const std::string placing = "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets";
    const std::string pulling = "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets";
    struct Step {
        const char* command;
        std::function<void()> run;
        std::string modes;
    };
    // Switching to pulling needs a bet on the layout, but switching back to placing does not, as
    // the second and last steps show. Arming copper while pulling returns to placing, whereas a
    // switch made while armed keeps the copper. Disarming in pulling mode leaves cursor 5, not the
    // 7 that a plain switch gives.
    const Step steps[] = {
        {"start", [] {}, placing + " items off"},
        {"switch without bets", [&] { click("ButtonPlace"); }, placing + " items off"},
        {"copper", [&] { click("ButtonCopper"); },
         "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off"},
        {"copper again", [&] { click("ButtonCopper"); }, placing + " items off"},
        {"place", [&] { clickCoin(3); }, placing + " items on"},
        {"place button", [&] { click("ButtonPlace"); }, pulling + " items on"},
        {"pull button", [&] { click("ButtonPull"); }, placing + " items on"},
        {"menu switch", [&] { clickMenu("ItemPullBets"); }, pulling + " items on"},
        {"copper while pulling", [&] { click("ButtonCopper"); },
         "placing armed cursor 6 ButtonPlace &Place &Pull Bets items on"},
        {"menu switch while armed", [&] { clickMenu("ItemPullBets"); },
         "pulling armed cursor 7 ButtonPull &Pull &Place Bets items on"},
        {"disarm while pulling", [&] { click("ButtonCopper"); },
         "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on"},
        {"pull all", [&] { clickMenu("ItemPullAll"); },
         "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items off"},
        {"pull button without bets", [&] { click("ButtonPull"); }, placing + " items off"},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(modes(), step.modes) << step.command;
    }
}

// Armed copper shows on the button itself, to the eye and to assistive tools, however it was
// armed or disarmed.
TEST_F(BoardPlayTest, TheCopperButtonIsCheckedExactlyWhileCopperIsArmed) {
    startWith("");
    // The Ace needs a bet here, because a copper click on an empty spot would only warn and leave
    // copper armed, and the second step expects it disarmed.
    clickCoin(0);
    auto* button = control<QPushButton>("ButtonCopper");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    const struct {
        const char* step;
        std::function<void()> act;
        bool armed;
    } steps[] = {
        {"the button", [&] { click("ButtonCopper"); }, true},
        {"a copper on the Ace", [&] { clickCoin(0); }, false},
        {"the key C", [&] { keyClick(Qt::Key_C); }, true},
        {"the key C again", [&] { keyClick(Qt::Key_C); }, false},
        {"Shift", [&] { keyClick(Qt::Key_Shift); }, true},
        {"the button again", [&] { click("ButtonCopper"); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        // Compares the mode itself, the button's checked state and the state given to assistive
        // tools, which must agree after mouse, key and spot clicks alike.
        EXPECT_EQ(board().bettingControls().CopperMode(), step.armed);
        EXPECT_EQ(button->isChecked(), step.armed);
        EXPECT_TRUE(accessible->state().checkable);
        EXPECT_EQ(accessible->state().checked, step.armed);
    }
}

}  // namespace
}  // namespace dd::test
