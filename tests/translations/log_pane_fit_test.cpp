// SPDX-License-Identifier: MIT
// A played deal's log reads whole in the log pane at the window's normal size, in every
// language: a line may take a second row in the 144 pixels, with the scroll bar shown, but never
// leaves its number alone on it.

#include "betting_layout.h"
#include "board_play_fixture.h"
#include "game_log.h"
#include "program_translators.h"
#include "table_set_up.h"
#include "translatable.h"
#include "turn_call.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kTurnsInADeal = 25;
constexpr Card kPlayer = 37;  // the Queen of Hearts
constexpr Card kBanker = 4;   // the Five of Spades
constexpr Card kHock = 51;    // the King of Diamonds

class LogPaneFitTest : public BoardPlayTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        translators =
            std::make_unique<ProgramTranslators>(QStringList{QString::fromLatin1(GetParam())});
        // Brass has the longest seat name in German, Lime in French; a purse in the thousands
        // writes the widest numbers.
        startWith(
            "[Anvil]\ndrunk=1\ncheque=9000\n[Harness]\ndrunk=1\ncheque=9000\n"
            "[Wagon]\ndrunk=1\ncheque=9000\n",
            100);
    }
    void TearDown() override {
        program.reset();
        translators.reset();
    }

    // Each line of the pane reads in at most two rows, and no row but the first begins with the
    // line's closing number. Every line is laid out anew at the width its text has while the
    // scroll bar shows: the pane lays out lazily, so a line out of view may still keep the rows
    // of a wider text, and the player who scrolls back to it sees it at this width.
    void expectEveryLineToReadWhole(const char* when) {
        QApplication::processEvents();
        QPlainTextEdit& pane = *board().gameLog().memo();
        const int viewportWidth =
            pane.contentsRect().width() - pane.verticalScrollBar()->sizeHint().width();
        if (pane.verticalScrollBar()->isVisible()) {
            ASSERT_EQ(pane.viewport()->width(), viewportWidth) << when;
        }
        const qreal textWidth = viewportWidth - 2 * pane.document()->documentMargin();
        static const QRegularExpression loneNumber(u"^[-+]?\\d+\\s*$"_s);
        for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
            const QString line = block.text();
            QTextLayout layout(line, pane.document()->defaultFont());
            layout.setTextOption(pane.document()->defaultTextOption());
            layout.beginLayout();
            for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
                row.setLineWidth(textWidth);
            }
            layout.endLayout();
            const std::string where = std::string(GetParam()) + ", " + when + ": \"" +
                                      line.toStdString() + "\" in the pane's " +
                                      std::to_string(viewportWidth) + " pixels";
            EXPECT_LE(layout.lineCount(), 2) << where;
            for (int row = 1; row < layout.lineCount(); ++row) {
                const QTextLine text = layout.lineAt(row);
                EXPECT_FALSE(line.mid(text.textStart(), text.textLength()).contains(loneNumber))
                    << where << " leaves its number alone on a row";
            }
        }
    }

    // The deal ends with three ranks, so that the turn can be called six ways.
    void stackTheLastThreeCards() {
        Table& table = board().table();
        auto& deck = TableSetUp(table).state().Deck;
        while (deck[0] == kPlayer || deck[0] == kBanker || deck[0] == kHock) {
            table.StartDeal();
        }
        for (const auto& [position, card] : {std::pair{49, kPlayer}, {50, kBanker}, {51, kHock}}) {
            std::iter_swap(deck.begin() + position, std::find(deck.begin(), deck.end(), card));
        }
    }

    std::unique_ptr<ProgramTranslators> translators;
};

// Every spot takes a bet from one seat or another, some coppered; then the deal is played out,
// with a call of the turn before the last.
TEST_P(LogPaneFitTest, APlayedDealsLinesKeepTheirNumbersWithTheirWords) {
    stackTheLastThreeCards();
    constexpr Seat kSeats[] = {0, 1, 5};
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        clickStack(kSeats[spot % 3]);
        clickCoin(spot);
        if (spot % 4 == 0) {
            click("ButtonCopper");
            clickCoin(spot);
        }
    }
    expectEveryLineToReadWhole("placing");
    click("ButtonTurn");
    expectEveryLineToReadWhole("the first turn");
    for (int turn = 2; turn < kTurnsInADeal; ++turn) {
        click("ButtonTurn");
        expectEveryLineToReadWhole("a turn");
    }
    // Brass calls the cards as they lie, Lime another order: one call wins, one loses.
    Table& table = board().table();
    const CallOrder dealt{rankOf(kBanker), rankOf(kPlayer), rankOf(kHock)};
    const std::vector<CallOrder> orders = table.PossibleTurnCalls();
    ASSERT_EQ(orders.size(), 6u);
    ASSERT_TRUE(table.CallTheTurn(1, dealt));
    ASSERT_TRUE(table.CallTheTurn(5, orders.front() == dealt ? orders.back() : orders.front()));
    expectEveryLineToReadWhole("the calls");
    click("ButtonTurn");
    expectEveryLineToReadWhole("the last turn");
    const QStringList lastTurn = logLines();
    // Three seats' first and last lines, the hock and the two calls at least.
    EXPECT_GE(lastTurn.size(), 9) << lastTurn.join(u'\n').toStdString();
}

// A deal settles only some spots with a copper on them; every spot's line reads whole either way,
// with a payment of four figures, as many stacked clicks of the largest standard bet make.
TEST_P(LogPaneFitTest, EverySpotsSettlementLineKeepsItsNumberWithItsWords) {
    GameLog& log = board().gameLog();
    log.ClearLog();
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        for (const char* pattern : {"%1 collects %2", "%1 cops %2"}) {
            log.AppendLogLine(QString::fromStdString(
                fillTemplate(TranslateText("Table", pattern), {SpotName(spot), "9999"})));
        }
    }
    expectEveryLineToReadWhole("every spot");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LogPaneFitTest, ::testing::Values("en", "de", "es", "fr"));

}  // namespace
}  // namespace dd::test
