// SPDX-License-Identifier: MIT
// Edit, Call the Turn on the real board: when the item works, the modal dialog, the call's
// stake and its settlement at the last turn.

#include "board_play_fixture.h"
#include "call_turn_dialog.h"
#include "table_set_up.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace dd::test {
namespace {

enum : Rank { Ace, Deuce, Trey, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

constexpr Card Spades(Rank rank) {
    return static_cast<Card>(rank);
}
constexpr Card Hearts(Rank rank) {
    return static_cast<Card>(26 + rank);
}
constexpr Card Diamonds(Rank rank) {
    return static_cast<Card>(39 + rank);
}

class BoardCallTest : public BoardPlayTest {
protected:
    // Puts these cards last in the box of the deal on the table and plays its first 24 turns.
    void PlayToLastTurn(Card banker, Card player, Card hock) {
        Table& table = board().table();
        auto& deck = TableSetUp(table).state().Deck;
        // Each shuffle starts from the last deal's order, so a new deal soon shows another soda.
        while (deck[0] == banker || deck[0] == player || deck[0] == hock) {
            table.StartDeal();
        }
        for (const auto& [position, card] : {std::pair{49, player}, {50, banker}, {51, hock}}) {
            std::iter_swap(deck.begin() + position, std::find(deck.begin(), deck.end(), card));
        }
        for (int turn = 0; turn < 24; ++turn) {
            Click("ButtonTurn");
        }
    }

    // Answers the modal dialog once it opens.
    void AnswerCall(std::function<void(CallTurnDialog&)> answer) {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<CallTurnDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no Call the Turn dialog";
            answer(*dialog);
        });
    }

    static QStringList Orders(CallTurnDialog& dialog) {
        QStringList texts;
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
        }
        return texts;
    }

    static void ChooseAndCall(CallTurnDialog& dialog, const QString& order) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        list->setCurrentItem(list->findItems(order, Qt::MatchExactly).value(0));
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonCall"))->click();
    }

    static QString text(CallTurnDialog& dialog, const char* label) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }

    QAction* callItem() { return control<QAction>("ItemCallTurn"); }
};

TEST_F(BoardCallTest, TheItemWorksOnlyWithThreeCardsLeft) {
    StartWith("[Anvil]\ndrunk=1\n");
    EXPECT_FALSE(callItem()->isEnabled());
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    EXPECT_TRUE(callItem()->isEnabled());
    Click("ButtonTurn");
    EXPECT_FALSE(callItem()->isEnabled());
}

TEST_F(BoardCallTest, ARightCallIsMadeInTheDialogAndPaidAtTheLastTurn) {
    StartWith("[Anvil]\ndrunk=1\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    QStringList shown;
    QString stake;
    QString title;
    AnswerCall([&](CallTurnDialog& dialog) {
        title = dialog.windowTitle();
        shown = Orders(dialog);
        stake = text(dialog, "LabelCallStake");
        ChooseAndCall(dialog, QStringLiteral("Five, Ace, King"));
    });
    // Built by the first call, not with the board.
    EXPECT_EQ(board().findChild<CallTurnDialog*>(), nullptr);
    ClickMenu("ItemCallTurn");

    EXPECT_EQ(title, QStringLiteral("Call the Turn"));
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Ace, Five, King"), QStringLiteral("Ace, King, Five"),
                           QStringLiteral("Five, Ace, King"), QStringLiteral("Five, King, Ace"),
                           QStringLiteral("King, Ace, Five"), QStringLiteral("King, Five, Ace")}));
    EXPECT_EQ(stake, QStringLiteral("Stake: 2 checks. A right call pays four to one."));
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Tin player calls Five, Ace, King")});
    EXPECT_EQ(stackText(0), QStringLiteral("98"));

    Click("ButtonTurn");
    EXPECT_EQ(lastLogLines(2), (QStringList{QStringLiteral("The hock is the King of diamonds"),
                                            QStringLiteral("Tin player's call wins 8")}));
    EXPECT_EQ(stackText(0), QStringLiteral("108"));
}

TEST_F(BoardCallTest, ACatHopOffersThreeOrdersAndAWrongCallLoses) {
    StartWith("[Anvil]\ndrunk=1\n");
    PlayToLastTurn(Spades(Ace), Spades(King), Hearts(Ace));
    QStringList shown;
    QString stake;
    AnswerCall([&](CallTurnDialog& dialog) {
        shown = Orders(dialog);
        stake = text(dialog, "LabelCallStake");
        ChooseAndCall(dialog, QStringLiteral("King, Ace, Ace"));
    });
    ClickMenu("ItemCallTurn");
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Ace, Ace, King"), QStringLiteral("Ace, King, Ace"),
                           QStringLiteral("King, Ace, Ace")}));
    EXPECT_EQ(stake, QStringLiteral("Stake: 2 checks. A right call pays one to one."));

    Click("ButtonTurn");
    EXPECT_EQ(lastLogLines(2), (QStringList{QStringLiteral("The hock is the Ace of hearts"),
                                            QStringLiteral("Tin player's call loses 2")}));
    EXPECT_EQ(stackText(0), QStringLiteral("98"));
}

TEST_F(BoardCallTest, ACertainOrderLeavesTheItemDisabled) {
    StartWith("[Anvil]\ndrunk=1\n");
    PlayToLastTurn(Spades(Queen), Hearts(Queen), Diamonds(Queen));
    EXPECT_FALSE(callItem()->isEnabled());
}

TEST_F(BoardCallTest, NoChecksInHandIsAWarningAndNoDialog) {
    StartWith("[Anvil]\ndrunk=1\ncheque=0\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    ASSERT_TRUE(callItem()->isEnabled());
    ClickMenu("ItemCallTurn");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have no checks to call the turn.")});
    EXPECT_FALSE(board().table().CallOf(0).standing);
}

TEST_F(BoardCallTest, ReopeningShowsTheCallAndWithdrawsIt) {
    StartWith("[Anvil]\ndrunk=1\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    AnswerCall(
        [](CallTurnDialog& dialog) { ChooseAndCall(dialog, QStringLiteral("Ace, King, Five")); });
    ClickMenu("ItemCallTurn");

    QString prompt;
    QString current;
    bool listEnabled = true;
    bool callShown = true;
    AnswerCall([&](CallTurnDialog& dialog) {
        prompt = text(dialog, "LabelCallPrompt");
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListCallOrders"));
        current = list->currentItem()->text();
        listEnabled = list->isEnabled();
        callShown = dialog.findChild<QPushButton*>(QStringLiteral("ButtonCall"))->isVisible();
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonWithdraw"))->click();
    });
    ClickMenu("ItemCallTurn");
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Tin player has called Ace, King, Five")))
        << prompt.toStdString();
    EXPECT_EQ(current, QStringLiteral("Ace, King, Five"));
    EXPECT_FALSE(listEnabled);
    EXPECT_FALSE(callShown);
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Tin player withdraws the call")});
    EXPECT_EQ(stackText(0), QStringLiteral("100"));
}

TEST_F(BoardCallTest, CancelLeavesEverythingAsItWas) {
    StartWith("[Anvil]\ndrunk=1\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    const QStringList before = logLines();
    AnswerCall([](CallTurnDialog& dialog) { dialog.reject(); });
    ClickMenu("ItemCallTurn");
    EXPECT_EQ(logLines(), before);
    EXPECT_EQ(purse(0).Checks, 100);
    EXPECT_FALSE(board().table().CallOf(0).standing);
}

TEST_F(BoardCallTest, FileNewGivesTheStakeBack) {
    StartWith("[Anvil]\ndrunk=1\ncheque=60\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    AnswerCall(
        [](CallTurnDialog& dialog) { ChooseAndCall(dialog, QStringLiteral("Five, Ace, King")); });
    ClickMenu("ItemCallTurn");
    ASSERT_EQ(purse(0).Checks, 58);
    ClickMenu("ItemNew");
    EXPECT_FALSE(board().table().CallOf(0).standing);
    EXPECT_EQ(board().table().SeatWorth(0), 100);
    EXPECT_FALSE(callItem()->isEnabled());
}

TEST_F(BoardCallTest, ExitWithACallStandingSavesItsStakeHome) {
    StartWith("[Anvil]\ndrunk=1\ncheque=60\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    AnswerCall(
        [](CallTurnDialog& dialog) { ChooseAndCall(dialog, QStringLiteral("Five, Ace, King")); });
    ClickMenu("ItemCallTurn");
    ASSERT_EQ(purse(0).Checks, 58);
    ClickMenu("Exit1");
    const std::string file = ReadSettings();
    const auto anvil = file.find("[Anvil]");
    ASSERT_NE(anvil, std::string::npos);
    EXPECT_EQ(file.substr(anvil).find("cheque=60"), file.substr(anvil).find("cheque=")) << file;
}

TEST_F(BoardCallTest, TheCallIsTheCurrentSeatsAlone) {
    StartWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    PlayToLastTurn(Spades(Five), Hearts(Ace), Diamonds(King));
    ClickStack(1);
    AnswerCall(
        [](CallTurnDialog& dialog) { ChooseAndCall(dialog, QStringLiteral("Five, Ace, King")); });
    ClickMenu("ItemCallTurn");
    EXPECT_TRUE(board().table().CallOf(1).standing);
    EXPECT_FALSE(board().table().CallOf(0).standing);
    EXPECT_EQ(lastLogLines(1), QStringList{QStringLiteral("Brass player calls Five, Ace, King")});
}

}  // namespace
}  // namespace dd::test
