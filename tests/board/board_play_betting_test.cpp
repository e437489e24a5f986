// SPDX-License-Identifier: MIT
// Betting on the real board with the mouse: placing, pulling, coppering and the modes.

#include "board_play_fixture.h"
#include "image_library.h"

#include <QAccessible>

#include <functional>

namespace dd::test {
namespace {

QImage CoinPicture(QLabel* coin) {
    return coin->pixmap().toImage();
}

QImage Icon(const char* name) {
    return ImageLibrary::pixmap(QString::fromLatin1(name)).toImage();
}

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
        StartWith("[Anvil]\ndrunk=1\ncheque=" + std::to_string(c.checks) + "\n", c.standardBet);
        ClickCoin(0);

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

TEST_F(BoardPlayTest, PullsTakeOneStandardBetThenWhatIsLeftThenWarn) {
    StartWith("[Anvil]\ndrunk=1\n", 5);
    ClickCoin(0);
    settings().standardBet = 2;
    Click("ButtonPlace");

    const std::pair<std::int32_t, const char*> pulls[] = {
        {3, "Ace bet pulled 2"}, {1, "Ace bet pulled 2"}, {0, "Ace bet pulled 1"}};
    for (const auto& [left, line] : pulls) {
        ClickAmount(0);
        EXPECT_EQ(ledger().Bets[0][0], left);
        EXPECT_EQ(purse(0).Checks, 100 - left);
        EXPECT_EQ(lastLogLines(2),
                  QStringList({QString::fromLatin1(line),
                               QStringLiteral("Tin player has %1").arg(100 - left)}));
    }
    EXPECT_FALSE(board().spotDisplay().amount(0)->isVisible());
    EXPECT_EQ(CoinPicture(board().spotDisplay().coin(0)), Icon("null"));
    EXPECT_TRUE(prompts.shown.empty());

    // Nothing left: the warning, then the command runs through with nothing pulled.
    ClickCoin(0);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have no checks here to pull.")});
    EXPECT_EQ(lastLogLines(2), QStringList({QStringLiteral("Ace bet pulled 0"),
                                            QStringLiteral("Tin player has 100")}));
    EXPECT_EQ(purse(0).Checks, 100);
    EXPECT_TRUE(control<QAction>("ItemPullBets")->isEnabled());
}

TEST_F(BoardPlayTest, CopperArmedOnAnEmptySpotWarnsAndStaysArmedForTheNextSpot) {
    StartWith("[Anvil]\ndrunk=1\n");
    ClickCoin(0);
    Click("ButtonCopper");
    const QStringList linesBefore = logLines();

    ClickCoin(5);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have no bet here to copper.")});
    EXPECT_EQ(logLines(), linesBefore);
    EXPECT_EQ(Modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items on");

    ClickAmount(0);
    EXPECT_TRUE(ledger().Coppered[0][0]);
    EXPECT_EQ(ledger().Bets[0][0], 2);
    EXPECT_EQ(logLines().last(), QStringLiteral("Ace bet coppered"));
    EXPECT_EQ(CoinPicture(board().spotDisplay().coin(0)), Icon("copper0"));
    EXPECT_EQ(board().spotDisplay().amount(0)->palette().color(QPalette::WindowText),
              QColor(Qt::white));
    EXPECT_EQ(Modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on");

    Click("ButtonCopper");
    ClickCoin(0);
    EXPECT_FALSE(ledger().Coppered[0][0]);
    EXPECT_EQ(logLines().last(), QStringLiteral("Ace bet uncoppered"));
    EXPECT_EQ(CoinPicture(board().spotDisplay().coin(0)), Icon("check0"));
}

TEST_F(BoardPlayTest, PlacingOnACopperedBetMakesTheWholeBetPlainEvenWithNothingInHand) {
    StartWith("[Anvil]\ndrunk=1\ncheque=4\n");
    const auto copperAce = [this] {
        Click("ButtonCopper");
        ClickCoin(0);
        ASSERT_TRUE(ledger().Coppered[0][0]);
    };
    const auto expectPlainAce = [this](std::int32_t bet) {
        EXPECT_EQ(ledger().Bets[0][0], bet);
        EXPECT_FALSE(ledger().Coppered[0][0]);
        EXPECT_EQ(CoinPicture(board().spotDisplay().coin(0)), Icon("check0"));
        EXPECT_EQ(board().spotDisplay().amount(0)->palette().color(QPalette::WindowText),
                  QColor(Qt::black));
        EXPECT_EQ(amountText(0), QString::number(bet));
    };
    ClickCoin(0);
    copperAce();
    ClickAmount(0);
    expectPlainAce(4);
    EXPECT_EQ(purse(0).Checks, 0);

    copperAce();
    ClickAmount(0);
    expectPlainAce(4);
    EXPECT_EQ(lastLogLines(2), QStringList({QStringLiteral("Ace bet placed 0"),
                                            QStringLiteral("Tin player has 0")}));
}

TEST_F(BoardPlayTest, SwitchingToPullingWhileArmedStillCoppersAndKeepsPulling) {
    StartWith("[Anvil]\ndrunk=1\n");
    ClickCoin(13);
    Click("ButtonCopper");
    Click("ButtonPlace");
    EXPECT_EQ(Modes(), "pulling armed cursor 7 ButtonPull &Pull &Place Bets items on");

    ClickCoin(13);
    EXPECT_TRUE(ledger().Coppered[0][13]);
    EXPECT_EQ(ledger().Bets[0][13], 2);
    EXPECT_EQ(logLines().last(), QStringLiteral("High Card bet coppered"));
    EXPECT_EQ(Modes(), "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on");

    ClickCoin(13);
    EXPECT_EQ(ledger().Bets[0][13], 0);
    EXPECT_EQ(logLines().last(), QStringLiteral("Tin player has 100"));
}

TEST_F(BoardPlayTest, TheFirstSpotClickAfterATurnClearsTheLogAlsoWhenItCoppers) {
    StartWith("[Anvil]\ndrunk=1\n", 2, 1);  // Maintain: the bet stays after the turn
    ClickCoin(13);
    Click("ButtonTurn");
    ASSERT_GT(logLines().size(), 2);

    Click("ButtonCopper");
    ClickCoin(13);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("High Card bet coppered")});
    ClickCoin(0);
    EXPECT_EQ(logLines().size(), 3);
}

TEST_F(BoardPlayTest, PullAllReturnsOnlyTheCurrentSeatsBetsAndWritesNothing) {
    StartWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    ClickCoin(0);
    ClickCoin(12);
    ClickStack(1);
    ClickCoin(0);
    ClickCoin(0);
    ClickStack(0);
    const QStringList linesBefore = logLines();

    ClickMenu("ItemPullAll");
    EXPECT_EQ(purse(0).Checks, 100);
    EXPECT_EQ(board().table().SumOfBets(0), 0);
    EXPECT_EQ(ledger().Bets[1][0], 4);
    EXPECT_EQ(amountText(0), QStringLiteral("4"));
    EXPECT_EQ(CoinPicture(board().spotDisplay().coin(0)), Icon("check1"));
    EXPECT_FALSE(board().spotDisplay().amount(12)->isVisible());
    EXPECT_EQ(stackText(0), QStringLiteral("100"));
    EXPECT_EQ(logLines(), linesBefore);
    EXPECT_EQ(Modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");
}

TEST_F(BoardPlayTest, TheModesAfterEachCommand) {
    StartWith("[Anvil]\ndrunk=1\n");
    const std::string placing = "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets";
    const std::string pulling = "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets";
    struct Step {
        const char* command;
        std::function<void()> run;
        std::string modes;
    };
    const Step steps[] = {
        {"start", [] {}, placing + " items off"},
        {"switch without bets", [&] { Click("ButtonPlace"); }, placing + " items off"},
        {"copper", [&] { Click("ButtonCopper"); },
         "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off"},
        {"copper again", [&] { Click("ButtonCopper"); }, placing + " items off"},
        {"place", [&] { ClickCoin(3); }, placing + " items on"},
        {"place button", [&] { Click("ButtonPlace"); }, pulling + " items on"},
        {"pull button", [&] { Click("ButtonPull"); }, placing + " items on"},
        {"menu switch", [&] { ClickMenu("ItemPullBets"); }, pulling + " items on"},
        {"copper while pulling", [&] { Click("ButtonCopper"); },
         "placing armed cursor 6 ButtonPlace &Place &Pull Bets items on"},
        {"menu switch while armed", [&] { ClickMenu("ItemPullBets"); },
         "pulling armed cursor 7 ButtonPull &Pull &Place Bets items on"},
        {"disarm while pulling", [&] { Click("ButtonCopper"); },
         "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on"},
        {"pull all", [&] { ClickMenu("ItemPullAll"); },
         "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items off"},
        {"pull button without bets", [&] { Click("ButtonPull"); }, placing + " items off"},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(Modes(), step.modes) << step.command;
    }
}

// Armed copper shows on the button itself, to the eye and to assistive tools, however it was
// armed or disarmed.
TEST_F(BoardPlayTest, TheCopperButtonIsCheckedExactlyWhileCopperIsArmed) {
    StartWith("");
    ClickCoin(0);
    auto* button = control<QPushButton>("ButtonCopper");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    const struct {
        const char* step;
        std::function<void()> act;
        bool armed;
    } steps[] = {
        {"the button", [&] { Click("ButtonCopper"); }, true},
        {"a copper on the Ace", [&] { ClickCoin(0); }, false},
        {"the key C", [&] { Key(Qt::Key_C); }, true},
        {"the key C again", [&] { Key(Qt::Key_C); }, false},
        {"Shift", [&] { Key(Qt::Key_Shift, Qt::ShiftModifier); }, true},
        {"the button again", [&] { Click("ButtonCopper"); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(board().bettingControls().CopperMode(), step.armed);
        EXPECT_EQ(button->isChecked(), step.armed);
        EXPECT_TRUE(accessible->state().checkable);
        EXPECT_EQ(accessible->state().checked, step.armed);
    }
}

}  // namespace
}  // namespace dd::test
