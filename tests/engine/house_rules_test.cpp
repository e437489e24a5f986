// SPDX-License-Identifier: MIT
// The house rules on the table: the plain and running limits, no credit, and the defaults that
// leave play as it is.

#include "cards.h"
#include "table_fixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <ostream>
#include <tuple>

namespace dd::test {
namespace {

using ::testing::ElementsAre;

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct PlacementCase {
    const char* name;
    HouseRules rules;
    std::int32_t checks;    // in hand
    std::int32_t standing;  // the seat's bet on the spot already
    std::int32_t amount;    // to move onto it
    PlacementCheck expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// A plain limit of 25 also sets the running limit, four times as much, to 100.
constexpr HouseRules kLimitOf25{.limits = true, .plainLimit = 25};
constexpr HouseRules kNoCredit{.noCredit = true};

// The limit applies to the standing bet plus the amount and is inclusive: 23 + 2 = 25 passes, 24 +
// 2 = 26 does not. No credit looks at the checks in hand and refuses at 0 or below. A negative
// amount is a seat placing its debt, which credit allows.
const PlacementCase kPlacementCases[] = {
    {"DefaultsRefuseNothing", HouseRules{}, -50, 4000, 100, PlacementCheck::Allowed},
    {"UpToTheLimit", kLimitOf25, 100, 23, 2, PlacementCheck::Allowed},
    {"PastTheLimit", kLimitOf25, 100, 24, 2, PlacementCheck::OverLimit},
    {"ALoneBetPastTheLimit", kLimitOf25, 100, 0, 26, PlacementCheck::OverLimit},
    // A bet that rode past the limit under Parlee takes nothing more.
    {"OnABetThatRode", kLimitOf25, 100, 80, 1, PlacementCheck::OverLimit},
    {"NoCreditWithChecksInHand", kNoCredit, 1, 0, 1, PlacementCheck::Allowed},
    {"NoCreditWithNothingInHand", kNoCredit, 0, 0, 0, PlacementCheck::NoCredit},
    {"NoCreditInDebt", kNoCredit, -5, 0, -5, PlacementCheck::NoCredit},
    {"CreditInDebt", HouseRules{}, -5, 0, -5, PlacementCheck::Allowed},
};

class PlacementTest : public TableTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, TheHouseRefusesWhatItsRulesForbid) {
    const PlacementCase& c = GetParam();
    settings.houseRules = c.rules;
    // Purse and ledger are set directly, so a standing bet of 80 can exist under a limit of 25
    // without passing the check being tested.
    tableSetUp.purse(0).Checks = c.checks;
    tableSetUp.ledger().Bets[0][7] = c.standing;
    EXPECT_EQ(table.CheckPlacement(0, 7, c.amount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TableTest, UnderParleeAWinBeyondTheRunningLimitPaysTheExcess) {
    // Plain limit 25, running limit 100: 40 rides to 80, then to 100 with 60 paid out.
    settings.betMode = BetMode::Parlee;
    settings.houseRules = kLimitOf25;
    table.StartDeal();
    tableSetUp.ledger().Bets[0][King] = 40;
    // A bet on the rank of the first stacked card wins, one on the second loses. The 40 doubles in
    // place and the purse stays at 100.
    stackNextTurn(spades(King), hearts(Deuce));
    table.PlayTurn();
    EXPECT_EQ(table.ledger().Bets[0][King], 80);
    // A different King, since the first has already been dealt. The 80 would grow to 160; 100
    // stays on the spot and 60 goes to the purse.
    stackNextTurn(hearts(King), diamonds(Five));
    board.forget();
    table.PlayTurn();
    EXPECT_EQ(table.ledger().Bets[0][King], 100);
    EXPECT_EQ(table.purses()[0].Checks, 160);
    EXPECT_THAT(board.log(), ElementsAre("Tin player starts 100", "King bet collects 60",
                                         "Tin player ends 160"));
    EXPECT_EQ(table.TurnTally(0).won, 80) << "the worth grows by the win, wherever it goes";
}

TEST_F(TableTest, WithoutLimitsTheBetRidesOnAndTheOtherModesKeepTheirAmounts) {
    // A win of 80 on a bet of 80, mode by mode: Parlee leaves 160 on the spot, Maintain leaves 80
    // and pays 80, Collect takes both off and pays 160. The limit of 25 changes neither of the
    // last two.
    for (const auto& [mode, rules, left, checks] :
         {std::tuple{BetMode::Parlee, HouseRules{}, 160, 100},
          {BetMode::Maintain, kLimitOf25, 80, 180},
          {BetMode::Collect, kLimitOf25, 0, 260}}) {
        settings.betMode = mode;
        settings.houseRules = rules;
        // Each round deals anew so the same two cards can be stacked again. Bet and checks are
        // then set again because a new deal keeps what the round before left.
        table.StartDeal();
        tableSetUp.ledger().Bets[0][King] = 80;
        tableSetUp.purse(0).Checks = 100;
        stackNextTurn(spades(King), hearts(Deuce));
        table.PlayTurn();
        EXPECT_EQ(table.ledger().Bets[0][King], left) << static_cast<int>(mode);
        EXPECT_EQ(table.purses()[0].Checks, checks) << static_cast<int>(mode);
    }
}

TEST(HouseRules, TheDefaultsPayACatHopTwoToOneAndLimitNothing) {
    const HouseRules rules;
    EXPECT_EQ(rules.catHopPayout, CatHopPayout::TwoToOne);
    EXPECT_FALSE(rules.limits);
    EXPECT_FALSE(rules.noCredit);
    // The running limit is worked out from the plain one, so a change to the default plain limit
    // moves both.
    EXPECT_EQ(runningLimit(rules), 4 * rules.plainLimit);
    EXPECT_EQ(GameSettings{}.houseRules, rules);
}

}  // namespace
}  // namespace dd::test
