// SPDX-License-Identifier: MIT
// Whole deals on the real board: two seats by mouse alone, one seat by keyboard alone.

#include "board_play_fixture.h"

#include <functional>

namespace dd::test {
namespace {

constexpr int kTurnsInADeal = 25;

class BoardDealTest : public BoardPlayTest {
protected:
    // The ranks of the next turn's player's and banker's cards, read from the shuffled deck.
    std::pair<Rank, Rank> nextTurn() {
        const TableState& state = board().table().state();
        return {rankOf(state.Deck[state.DeckPosition + 1]),
                rankOf(state.Deck[state.DeckPosition + 2])};
    }

    // After the deal, the 26th press deals anew and settles nothing.
    void expectANewDealOnTheNextPress(const std::function<void()>& press) {
        const auto before = board().table().purses();
        press();
        EXPECT_EQ(board().table().state().DeckPosition, 0);
        EXPECT_EQ(control<QLabel>("LabelPlayer")->text(), QStringLiteral("Soda"));
        EXPECT_TRUE(logLines().isEmpty());
        EXPECT_EQ(board().table().purses()[0].Checks, before[0].Checks);
    }
};

// Each turn Tin places on the rank of the player's card and Brass coppers a bet on the rank
// of the banker's card: both win 2 checks on a bet of 2, or get 1 back when the turn is a pair.
TEST_F(BoardDealTest, TwoSeatsPlayADealByMouseAlone) {
    startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    int expected = 100;
    for (int turn = 1; turn <= kTurnsInADeal; ++turn) {
        const auto [player, banker] = nextTurn();
        clickStack(0);
        clickCoin(player);
        clickStackLabel(1);
        clickCoin(banker);
        click("ButtonCopper");
        clickAmount(banker);
        ASSERT_TRUE(ledger().Coppered[1][banker]) << turn;
        click("ButtonTurn");

        expected += player == banker ? -1 : 2;
        EXPECT_EQ(board().table().state().DeckPosition, 2 * turn);
        for (Seat seat : {Seat{0}, Seat{1}}) {
            EXPECT_EQ(purse(seat).Checks, expected) << "turn " << turn << " seat " << int(seat);
            EXPECT_EQ(stackText(seat), QString::number(expected)) << turn;
            EXPECT_EQ(board().table().SumOfBets(seat), 0) << turn;
        }
        EXPECT_EQ(logLines().last(), QStringLiteral("Brass player ends %1").arg(expected));
        EXPECT_FALSE(board().spotDisplay().amount(player)->isVisible()) << turn;
    }
    EXPECT_TRUE(prompts.shown.empty());
    expectANewDealOnTheNextPress([this] { click("ButtonTurn"); });
}

// Each turn Tin places by key on both cards' ranks and coppers the banker's: both bets win,
// or on a pair the one coppered bet of 4 is split.
TEST_F(BoardDealTest, OneSeatPlaysADealByKeyboardAlone) {
    startWith("[Anvil]\ndrunk=1\n");
    ASSERT_EQ(board().focusWidget(), control("ButtonTurn"));
    int expected = 100;
    for (int turn = 1; turn <= kTurnsInADeal; ++turn) {
        const auto [player, banker] = nextTurn();
        keyClick(kRankKeys[player]);
        keyClick(kRankKeys[banker]);
        keyClick(Qt::Key_C);
        keyClick(kRankKeys[banker]);
        ASSERT_TRUE(ledger().Coppered[0][banker]) << turn;
        keyClick(Qt::Key_Space);

        expected += player == banker ? -2 : 4;
        EXPECT_EQ(board().table().state().DeckPosition, 2 * turn);
        EXPECT_EQ(purse(0).Checks, expected) << turn;
        EXPECT_EQ(board().table().SumOfBets(0), 0) << turn;
        EXPECT_EQ(logLines().last(), QStringLiteral("Tin player ends %1").arg(expected));
    }
    EXPECT_TRUE(prompts.shown.empty());
    expectANewDealOnTheNextPress([this] { keyClick(Qt::Key_Space); });
}

}  // namespace
}  // namespace dd::test
