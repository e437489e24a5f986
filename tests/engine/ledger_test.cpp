// SPDX-License-Identifier: MIT
// Bets ledger and purses: worth, sums, the broke warning, the checks label and clearing.

#include "table_fixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The ends of the 32-bit range, used to drive the amounts to the points where they must clamp.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
const std::string kTinBroke = "Tin player is broke. Take a break until the next game.";

TEST_F(TableTest, ChecksLabelShowsTheLastThreeDigitsWithTheSign) {
    struct Case {
        std::int32_t checks;
        const char* label;
    };
    // The label is the remainder by 1000 with the sign kept and no leading zeros: 1500 gives 500,
    // 1000 gives 0. The lowest value, -2147483648, gives -648, so its sign cannot be dropped by
    // negating it in 32 bits.
    for (const Case& c : {Case{1500, "500"}, Case{1000, "0"}, Case{-1234, "-234"}, Case{-5, "-5"},
                          Case{999, "999"}, Case{0, "0"}, Case{kMin, "-648"}}) {
        SCOPED_TRACE(c.checks);
        // AdjustChecks adds to the purse, so starting from 0 makes the amount added the total.
        tableSetUp.purse(0).Checks = 0;
        table.AdjustChecks(0, c.checks);
        EXPECT_EQ(table.purses()[0].Checks, c.checks);
        EXPECT_EQ(table.ChecksLabel(0), c.label);
        EXPECT_EQ(board.checksLabel(0), c.label);
    }
}

TEST_F(TableTest, BrokeTestIsStrictAndRunsBeforeTheLabel) {
    tableSetUp.purse(0).Checks = -20;
    tableSetUp.ledger().Bets[0][7] = 30;
    // -20 - 10 + 30 = 0, and a seat worth exactly nothing is not broke. One check less makes the
    // worth -1 and brings the warning, which the board gets before the new label.
    table.AdjustChecks(0, -10);  // worth exactly 0
    EXPECT_THAT(board.brokeWarnings(), IsEmpty());
    board.forget();

    table.AdjustChecks(0, -1);

    EXPECT_THAT(board.calls(),
                ElementsAre("ShowBrokeWarning " + kTinBroke, "SetChecksLabel 0 -31"));
    EXPECT_EQ(table.SeatWorth(0), -1);
}

// The table does not remember having warned. Each adjustment tests the worth afresh and sets the
// label again, so three calls give three warnings and three labels with the purse still at -1.
TEST_F(TableTest, BrokeSeatIsWarnedAgainAtEveryAdjustmentEvenOfZero) {
    tableSetUp.purse(5).Checks = -1;
    table.AdjustChecks(5, 0);
    table.AdjustChecks(5, 0);
    table.ReturnAllBets(5);  // no bets: comes down to an adjustment of 0
    EXPECT_THAT(board.brokeWarnings(),
                ElementsAre("Lime player is broke. Take a break until the next game.",
                            "Lime player is broke. Take a break until the next game.",
                            "Lime player is broke. Take a break until the next game."));
    EXPECT_EQ(board.count("SetChecksLabel 5 -1"), 3u);
}

// Worth is 10 + 40 + 0 - 15 = 35. The sum leaves out the -15, a debt placed on the layout, and
// gives 40. Use the worth, not the sum, to tell what a seat owns.
TEST_F(TableTest, WorthCountsEveryEntryWhileTheSumCountsOnlyPresentBets) {
    tableSetUp.purse(2).Checks = 10;
    tableSetUp.ledger().Bets[2][0] = 40;
    tableSetUp.ledger().Bets[2][13] = 0;
    tableSetUp.ledger().Bets[2][53] = -15;
    tableSetUp.ledger().Bets[1][0] = 999;  // another seat's bet counts for neither
    EXPECT_EQ(table.SumOfBets(2), 40);
    EXPECT_EQ(table.SeatWorth(2), 35);
}

// Only the ledger changes: 7 - 2 = 5. The purse stays at 100, so whoever places a bet must adjust
// the checks as a separate step.
TEST_F(TableTest, AddToBetChangesOneEntryAndRedrawsItsSpot) {
    table.AddToBet(3, 44, 7);
    table.AddToBet(3, 44, -2);
    EXPECT_EQ(table.ledger().Bets[3][44], 5);
    EXPECT_THAT(board.calls(), ElementsAre("RedrawSpot 44", "RedrawSpot 44"));
    EXPECT_EQ(table.purses()[3].Checks, 100);
}

// Debts on the layout come back with the bets, unlike in SumOfBets: 5 + 20 + 30 - 4 = 51, in one
// adjustment with one label. The entries stay in the ledger and would count twice in the worth
// until ClearSeatBets removes them.
TEST_F(TableTest, ReturnAllBetsPaysEveryEntryAndLeavesTheLedger) {
    tableSetUp.purse(1).Checks = 5;
    tableSetUp.ledger().Bets[1][3] = 20;
    tableSetUp.ledger().Bets[1][30] = 30;
    tableSetUp.ledger().Bets[1][31] = -4;
    table.ReturnAllBets(1);
    EXPECT_EQ(table.purses()[1].Checks, 51);
    EXPECT_EQ(table.ledger().Bets[1][3], 20);
    EXPECT_THAT(board.calls(), ElementsAre("SetChecksLabel 1 51"));
}

// A seat in debt places its debt on a spot, then takes everything back: the debt comes home.
TEST_F(TableTest, TakingBetsBackKeepsTheSeatsWorth) {
    const struct {
        const char* name;
        std::int32_t checks;
        std::vector<std::pair<SpotIndex, std::int32_t>> bets;
    } cases[] = {
        {"a debt on the layout", 0, {{0, -3}}},
        {"bets and a debt", 7, {{0, -3}, {13, 12}, {52, 5}}},
        {"plain bets", 94, {{13, 6}}},
        {"nothing", 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tableSetUp.purse(0).Checks = c.checks;
        table.ClearSeatBets(0);
        for (const auto& [spot, amount] : c.bets) {
            table.AddToBet(0, spot, amount);
        }
        // Taken while the bets still lie on the layout. For bets and a debt it is 7 - 3 + 12 + 5 =
        // 21, and the purse alone must hold that at the end.
        const std::int32_t worth = table.SeatWorth(0);
        // Return first, then clear: clearing drops the amounts, so in the other order nothing
        // would be left to pay back.
        table.ReturnAllBets(0);
        table.ClearSeatBets(0);
        EXPECT_EQ(table.purses()[0].Checks, worth);
        EXPECT_EQ(table.SeatWorth(0), worth);
    }
}

// Another seat's bet on the same spot stays. The 12 cleared are not paid back, so a caller that
// wants them returned calls ReturnAllBets beforehand.
TEST_F(TableTest, ClearSeatBetsClearsOneSeatAndNoPurse) {
    tableSetUp.ledger().Bets[4][10] = 12;
    tableSetUp.ledger().Coppered[4][10] = true;
    tableSetUp.ledger().Bets[0][10] = 8;
    table.ClearSeatBets(4);
    EXPECT_EQ(table.ledger().Bets[4][10], 0);
    EXPECT_FALSE(table.ledger().Coppered[4][10]);
    EXPECT_EQ(table.ledger().Bets[0][10], 8);
    EXPECT_EQ(table.purses()[4].Checks, 100);
    EXPECT_THAT(board.calls(), ElementsAre("RedrawAllSpots"));
}

TEST_F(TableTest, ClearAllBetsDropsEveryBetWithoutPayingBack) {
    tableSetUp.purse(2).Checks = 50;
    tableSetUp.ledger().Bets[2][0] = 300;
    tableSetUp.ledger().Bets[6][53] = 1;
    tableSetUp.ledger().Coppered[6][53] = true;

    // The 300 on the layout are gone for good and the purse keeps its 50. Every entry is compared
    // with a new ledger, which covers bets and coppers of all seats.
    table.ClearAllBets();

    EXPECT_EQ(table.purses()[2].Checks, 50);
    EXPECT_EQ(table.ledger().Bets, BetsLedger{}.Bets);
    EXPECT_EQ(table.ledger().Coppered, BetsLedger{}.Coppered);
    const auto& calls = board.calls();
    // Stops the test on a wrong count, because the lines below index the calls by position: one
    // hidden label per spot in spot order, then the redraw, then the pull items.
    ASSERT_EQ(calls.size(), 54u + 2u);
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        EXPECT_EQ(calls[spot], "HideAmountLabel " + std::to_string(spot));
    }
    EXPECT_EQ(calls[54], "RedrawAllSpots");
    EXPECT_EQ(calls[55], "UpdatePullItems");
}

// The text is stored and passed on as given, all four digits of it. Cutting to three digits
// belongs to AdjustChecks, not to this call.
TEST_F(TableTest, SetChecksLabelKeepsTheTextForTheLog) {
    table.SetChecksLabel(6, "1234");
    EXPECT_EQ(table.ChecksLabel(6), "1234");
    EXPECT_THAT(board.calls(), ElementsAre("SetChecksLabel 6 1234"));
}

TEST_F(TableTest, AmountsSaturateInsteadOfWrapping) {
    tableSetUp.purse(0).Checks = kMax - 5;
    // Wrapping would turn the purse negative and the seat broke. It stops at 2147483647 instead,
    // and the label shows the last three digits of that.
    table.AdjustChecks(0, 10);
    EXPECT_EQ(table.purses()[0].Checks, kMax);
    EXPECT_EQ(table.ChecksLabel(0), "647");

    tableSetUp.purse(1).Checks = kMin + 5;
    table.AdjustChecks(1, -10);
    EXPECT_EQ(table.purses()[1].Checks, kMin);
    EXPECT_THAT(board.brokeWarnings(),
                ElementsAre("Brass player is broke. Take a break until the next game."));

    // Clamping applies to a single entry, to the sum over two entries and to the worth, which also
    // has the 100 in the purse to add.
    table.AddToBet(2, 0, kMax);
    table.AddToBet(2, 0, kMax);
    table.AddToBet(2, 1, kMax);
    EXPECT_EQ(table.ledger().Bets[2][0], kMax);
    EXPECT_EQ(table.SumOfBets(2), kMax);
    EXPECT_EQ(table.SeatWorth(2), kMax);

    // Worth is summed exactly before it is clamped: a huge debt against huge bets.
    tableSetUp.purse(3).Checks = kMin;
    tableSetUp.ledger().Bets[3][0] = kMax;
    tableSetUp.ledger().Bets[3][1] = 5;
    // -2147483648 + 2147483647 + 5 = 4. Clamping along the way would go wrong: the two bets would
    // stop at 2147483647 and the worth would come to -1, a false broke warning.
    EXPECT_EQ(table.SeatWorth(3), 4);
}

}  // namespace
}  // namespace dd::test
