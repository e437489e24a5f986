// SPDX-License-Identifier: MIT
// Turn settlement: outcomes of the four families, plain and coppered, amounts of the three
// bet modes, the log lines word for word and the order of a turn's effects.

#include "settlement_rules.h"
#include "table_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks how the two ranks of a turn change a bet into a new amount on the spot, a payment into
// the checks and a log line. The table of cases sends single bets through SettleSeat; later tests
// cover the spot operations, the order of board calls, broke warnings and whole turns through
// PlayTurn, and the last one asks settlementFor directly. Bets and purses are planted through
// tableSetUp, so placing a bet here takes nothing from the checks. The opening log line shows the
// checks label, not the purse, so tests that need the two to agree set both.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr BetMode C = BetMode::Collect;
constexpr BetMode M = BetMode::Maintain;
constexpr BetMode P = BetMode::Parlee;
constexpr bool kPlain = false;
constexpr bool kCoppered = true;

// Rank numbers, for readable cases.
enum : Rank { Ace, Deuce, Trey, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

// One bet of seat 0, the two ranks drawn and what must stand afterwards. left + paid - bet is the
// change in the seat's worth and, short of the clamp at kMax, is the same in every mode: a split
// bet of 5 gives 0 + 2 - 5, 5 - 3 - 5 and 2 + 0 - 5, which is -3 each time.
struct SpotCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and free of
    // spaces and punctuation.
    const char* name;
    SpotIndex spot;
    bool coppered;
    BetMode mode;
    std::int32_t bet;
    Rank player;
    Rank banker;
    std::int32_t left;  // on the spot afterwards
    std::int32_t paid;  // into the checks
    const char* line;   // the spot's log line; empty when the turn does not decide it
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SpotCase. Without it a failing case would be described by a generic dump of the struct instead
// of its name.
void PrintTo(const SpotCase& c, std::ostream* os) {
    *os << c.name;
}

// Once a turn decides a bet, Collect clears the spot and pays stake and winnings together, so 100
// pays 200. Maintain leaves the bet standing and pays or charges the difference. Parlee keeps the
// result on the spot and pays 0. A split returns half rounded down: 5 gives back 2 and costs 3,
// 12345 costs 6173. A win that would double past kMax stops there.
const SpotCase kSpotCases[] = {
    // SingleRank: the four outcomes under each mode.
    {"AceWinsCollect", 0, kPlain, C, 100, Ace, Five, 0, 200, "Ace bet collects 200"},
    {"AceWinsMaintain", 0, kPlain, M, 100, Ace, Five, 100, 100, "Ace bet collects 100"},
    {"AceWinsParlee", 0, kPlain, P, 100, Ace, Five, 200, 0, "Ace bet collects 0"},
    {"AceLosesCollect", 0, kPlain, C, 100, Five, Ace, 0, 0, "Ace bet collects 0"},
    {"AceLosesMaintain", 0, kPlain, M, 100, Five, Ace, 100, -100, "Ace bet collects -100"},
    {"AceLosesParlee", 0, kPlain, P, 100, Five, Ace, 0, 0, "Ace bet collects 0"},
    {"OddSplitCollect", 4, kPlain, C, 5, Five, Five, 0, 2, "Five bet collects 2"},
    {"OddSplitMaintain", 4, kPlain, M, 5, Five, Five, 5, -3, "Five bet collects -3"},
    {"OddSplitParlee", 4, kPlain, P, 5, Five, Five, 2, 0, "Five bet collects 0"},
    {"EvenSplitMaintain", 4, kPlain, M, 8, Five, Five, 8, -4, "Five bet collects -4"},
    {"SingleRankNoAction", 0, kPlain, M, 100, Four, Five, 100, 0, ""},
    {"SingleRankOtherPairNoAction", 0, kPlain, C, 100, Nine, Nine, 100, 0, ""},
    // Coppered: win and lose change places, split and no action stay.
    {"CopperedAceLosesMaintain", 0, kCoppered, M, 100, Ace, Five, 100, -100, "Ace bet cops -100"},
    {"CopperedAceWinsCollect", 0, kCoppered, C, 100, Five, Ace, 0, 200, "Ace bet cops 200"},
    {"CopperedAceWinsParlee", 0, kCoppered, P, 100, Five, Ace, 200, 0, "Ace bet cops 0"},
    {"CopperedSplitCollect", 0, kCoppered, C, 5, Ace, Ace, 0, 2, "Ace bet cops 2"},
    {"CopperedNoAction", 0, kCoppered, C, 100, Six, Seven, 100, 0, ""},
    // HighCard: Ace lowest, King highest, never no action.
    {"HighCardWins", 13, kPlain, C, 10, King, Ace, 0, 20, "High Card bet collects 20"},
    {"HighCardLoses", 13, kPlain, M, 10, Ace, King, 10, -10, "High Card bet collects -10"},
    {"HighCardSplits", 13, kPlain, P, 10, Seven, Seven, 5, 0, "High Card bet collects 0"},
    {"CopperedHighCardLoses", 13, kCoppered, P, 10, Queen, Jack, 0, 0, "High Card bet cops 0"},
    // RankPair.
    {"PairWinsOnSecondRank", 29, kPlain, C, 50, Ten, Six, 0, 100, "Four & Ten bet collects 100"},
    {"CopperedPairLosesMaintain", 29, kCoppered, M, 50, Four, Six, 50, -50,
     "Four & Ten bet cops -50"},
    {"KingFirstPairWinsOnAce", 26, kPlain, C, 30, Ace, Six, 0, 60, "Ace & King bet collects 60"},
    {"KingFirstPairLosesOnKing", 26, kPlain, M, 30, Six, King, 30, -30,
     "Ace & King bet collects -30"},
    {"PairBothCardsNoAction", 14, kPlain, C, 30, Ace, Deuce, 30, 0, ""},
    {"PairBothCardsReversedNoAction", 14, kPlain, C, 30, Deuce, Ace, 30, 0, ""},
    {"PairNeitherCardNoAction", 32, kPlain, C, 30, Nine, Ten, 30, 0, ""},
    {"PairOtherRankTwiceNoAction", 32, kPlain, C, 30, Six, Six, 30, 0, ""},
    {"FourJackSplitParlee", 49, kPlain, P, 40, Jack, Jack, 20, 0, "Four & Jack bet collects 0"},
    {"NameWithoutBetEnding", 20, kPlain, M, 7, Eight, Eight, 7, -4, "Seven & Eight collects -4"},
    {"LowerCaseName", 32, kPlain, C, 10, Trey, Eight, 0, 20, "Ace & trey collects 20"},
    // EvenOdd by face value.
    {"EvenWins", 52, kPlain, C, 10, Queen, King, 0, 20, "Even card bet collects 20"},
    {"EvenLoses", 52, kPlain, C, 10, Ace, Deuce, 0, 0, "Even card bet collects 0"},
    {"EvenBothOddNoAction", 52, kPlain, C, 10, King, Ace, 10, 0, ""},
    {"OddBothOddNoAction", 53, kPlain, C, 10, King, Ace, 10, 0, ""},
    {"OddWinsMaintain", 53, kPlain, M, 10, King, Queen, 10, 10, "Odd card bet collects 10"},
    {"OddSplitsOnEvenPair", 53, kPlain, P, 9, Four, Four, 4, 0, "Odd card bet collects 0"},
    {"CopperedEvenLoses", 52, kCoppered, C, 10, Four, Five, 0, 0, "Even card bet cops 0"},
    // Beyond the original -9999..9999: exact where it fits, clamped where it does not.
    {"LargeBetExact", 0, kPlain, C, 20000, Ace, Five, 0, 40000, "Ace bet collects 40000"},
    {"LargeSplitExact", 0, kPlain, M, 12345, Ace, Ace, 12345, -6173, "Ace bet collects -6173"},
    {"HugeWinCollect", 0, kPlain, C, kMax - 1, Ace, Five, 0, kMax, "Ace bet collects 2147483647"},
    {"HugeWinParlee", 0, kPlain, P, kMax - 1, Ace, Five, kMax, 0, "Ace bet collects 0"},
};

// The fixture is built anew for each case, so no bet, copper or log line carries over from one row
// to the next.
class SpotSettlementTest : public TableTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(SpotSettlementTest, LeavesPaysAndLogs) {
    const SpotCase& c = GetParam();
    // The purse and its label are set separately because writing Checks does not touch the label,
    // and the "starts" line is taken from the label.
    tableSetUp.purse(0).Checks = 1000;
    table.SetChecksLabel(0, "1000");
    tableSetUp.ledger().Bets[0][c.spot] = c.bet;
    tableSetUp.ledger().Coppered[0][c.spot] = c.coppered;
    settings.betMode = c.mode;

    // The ranks go in directly, so neither the deck nor the deal matters to these cases.
    table.SettleSeat(0, c.player, c.banker);

    EXPECT_EQ(table.ledger().Bets[0][c.spot], c.left);
    // The copper stays on the spot even when the bet under it has gone to 0.
    EXPECT_EQ(table.ledger().Coppered[0][c.spot], c.coppered);
    // The sum is made in 64 bits because 1000 + kMax does not fit in 32; the purse is expected to
    // stop at kMax instead of wrapping.
    const auto checks = static_cast<std::int32_t>(std::min<std::int64_t>(1000LL + c.paid, kMax));
    EXPECT_EQ(table.purses()[0].Checks, checks);
    std::vector<std::string> expected = {"Tin player starts 1000"};
    // A spot without action adds no line of its own, which leaves the start and end lines alone in
    // the log.
    if (*c.line != '\0') {
        expected.push_back(c.line);
    }
    // The label written by the settlement shows the remainder by 1000: 1200 ends as 200, an
    // untouched 1000 as 0 and kMax as 647. The start line still reads 1000 because the test set
    // that label itself.
    expected.push_back("Tin player ends " + std::to_string(checks % 1000));
    EXPECT_THAT(board.log(), ElementsAreArray(expected));
    // One of the two calls is the test's own SetChecksLabel above, the other comes from settling
    // the one bet.
    EXPECT_EQ(board.count("SetChecksLabel 0"), 2u) << "the purse is adjusted even without action";
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, SpotSettlementTest, ::testing::ValuesIn(kSpotCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With Ace against King, the Ace bet and the Ace & Deuce bet win 10 each and the high card bet
// loses 10, as Ace ranks lowest. Ace and King count 1 and 13, both odd, so the even bet has no
// action: it returns 0 and writes no line, hence three lines for four calls.
TEST(SettlementRules, SpotOperationsReturnWhatTheyPay) {
    RecordingBoard board;
    Table table{board, [] { return kFixedSeed; }};
    TableSetUp tableSetUp{table};
    tableSetUp.settings().betMode = BetMode::Maintain;
    tableSetUp.ledger().Bets[0][0] = 10;
    tableSetUp.ledger().Bets[0][13] = 10;
    tableSetUp.ledger().Bets[0][14] = 10;
    tableSetUp.ledger().Bets[0][52] = 10;
    EXPECT_EQ(table.SettleSingleRank(0, 0, Ace, King), 10);
    EXPECT_EQ(table.SettleHighCard(0, 13, Ace, King), -10);
    EXPECT_EQ(table.SettleRankPair(0, 14, Ace, King), 10);
    EXPECT_EQ(table.SettleEvenOdd(0, 52, Ace, King), 0);
    EXPECT_EQ(table.purses()[0].Checks, 100) << "spot operations leave the purse to SettleSeat";
    EXPECT_THAT(board.log(), ElementsAre("Ace bet collects 10", "High Card bet collects -10",
                                         "Ace & Deuce bet collects 10"));
}

// The purse is adjusted per bet held, so a seat with none causes no SetChecksLabel call between
// its two lines.
TEST_F(TableTest, SeatWithoutBetsWritesOnlyItsStartAndEndLines) {
    table.SettleSeat(0, Ace, Deuce);
    EXPECT_THAT(board.calls(), ElementsAre("AppendLogLine Tin player starts 100",
                                           "AppendLogLine Tin player ends 100"));
}

TEST_F(TableTest, EachSpotIsWrittenThenLoggedThenPaid) {
    tableSetUp.ledger().Bets[0][0] = 100;
    tableSetUp.purse(0).Checks = -300;
    table.SetChecksLabel(0, "-300");
    // Neither -1 is an expected value, so the test also fails if the callback never sees the Ace
    // line.
    std::int32_t betWhenLogged = -1;
    std::int32_t checksWhenLogged = -1;
    // Reads the ledger and the purse at the moment the line is logged, which the final state could
    // not reveal: the spot is already cleared to 0 while the checks are still at -300.
    board.onCall = [&](const std::string& call) {
        if (call.starts_with("AppendLogLine Ace bet")) {
            betWhenLogged = tableSetUp.ledger().Bets[0][0];
            checksWhenLogged = table.purses()[0].Checks;
        }
    };
    // Drops the SetChecksLabel call made during set-up, since the whole list of calls is compared
    // below.
    board.forget();

    table.SettleSeat(0, Ace, Five);  // wins 200 under Collect: worth -100, still broke

    EXPECT_EQ(betWhenLogged, 0);
    EXPECT_EQ(checksWhenLogged, -300);
    EXPECT_THAT(
        board.calls(),
        ElementsAre("AppendLogLine Tin player starts -300", "AppendLogLine Ace bet collects 200",
                    "ShowBrokeWarning Tin player is broke. Take a break until the next game.",
                    "SetChecksLabel 0 -100", "AppendLogLine Tin player ends -100"));
}

// Worth is -100 + 3 = -97, below zero. Each of the three bets adjusts the purse by 0, and each
// adjustment repeats the warning, even though no bet is decided.
TEST_F(TableTest, BrokeSeatIsWarnedOncePerBetHeld) {
    tableSetUp.purse(3).Checks = -100;
    for (const SpotIndex spot : {0, 14, 52}) {
        tableSetUp.ledger().Bets[3][spot] = 1;
    }
    table.SettleSeat(3, Six, Eight);  // decides none of them: both cards are even
    EXPECT_THAT(board.brokeWarnings(),
                ElementsAre("Cherry player is broke. Take a break until the next game.",
                            "Cherry player is broke. Take a break until the next game.",
                            "Cherry player is broke. Take a break until the next game."));
    // The start line shows the label's old 100 because only the purse was changed; the adjustments
    // then rewrite the label to -100.
    EXPECT_THAT(board.log(), ElementsAre("Cherry player starts 100", "Cherry player ends -100"));
}

// The bet on the table counts towards worth: -10 + 10 = 0. The warning needs a worth below zero,
// so negative checks alone do not bring it.
TEST_F(TableTest, SeatWithWorthExactlyZeroIsNotWarned) {
    tableSetUp.purse(0).Checks = -10;
    tableSetUp.ledger().Bets[0][14] = 10;
    table.SettleSeat(0, Ace, Deuce);  // Ace & Deuce: no action, AdjustChecks(0) all the same
    EXPECT_TRUE(board.brokeWarnings().empty());
    EXPECT_EQ(board.count("SetChecksLabel 0 -10"), 1u);
    EXPECT_THAT(board.log(), ElementsAre("Tin player starts 100", "Tin player ends -10"));
}

// A Parlee win doubles the bet in place and pays 0, so 40 becomes 80 and then 160 while the checks
// stay at 100.
TEST_F(TableTest, ParleeKingRidesTwoWinsWithoutMovingTheChecks) {
    settings.betMode = BetMode::Parlee;
    table.StartDeal();
    tableSetUp.ledger().Bets[0][12] = 40;
    // Cards run in suits of 13 with the Ace first, so the rank is the remainder by 13: 38 = 26 +
    // 12 is a King and 43 = 39 + 4 a Five.
    const Card kingOfSpades = 12;
    const Card kingOfHearts = 38;
    const Card twoOfClubs = 14;
    const Card fiveOfDiamonds = 43;

    stackNextTurn(kingOfSpades, twoOfClubs);
    table.PlayTurn();
    EXPECT_EQ(table.ledger().Bets[0][12], 80);
    // Stacked after the first turn because the positions are counted from the current
    // DeckPosition.
    stackNextTurn(kingOfHearts, fiveOfDiamonds);
    table.PlayTurn();

    EXPECT_EQ(table.ledger().Bets[0][12], 160);
    EXPECT_EQ(table.purses()[0].Checks, 100);
    // log() holds the lines of the latest turn, so the first win's identical lines are not in it.
    EXPECT_THAT(board.log(),
                ElementsAre("Tin player starts 100", "King bet collects 0", "Tin player ends 100"));
}

// Ace against Deuce decides 13 of 54 bets of 1: five win and eight lose, so 100 ends as 97. Seat 3
// lacks the winning Ace bet and ends at 96. Ace & Deuce holds both cards drawn and so has no
// action.
TEST_F(TableTest, TurnSettlesSeatsInOrder) {
    seatOnly({0, 1, 3});
    settings.betMode = BetMode::Maintain;
    table.StartDeal();
    for (const Seat seat : {Seat{0}, Seat{1}, Seat{3}}) {
        tableSetUp.ledger().Bets[seat].fill(1);
    }
    tableSetUp.ledger().Bets[3][0] = 0;  // seat 3 has no Ace bet
    stackNextTurn(0, 1);                 // Ace, then Deuce: 13 spots decided

    table.PlayTurn();

    const std::vector<std::string> decided = {
        "Ace bet collects 1",           "Deuce bet collects -1",
        "High Card bet collects -1",    "Deuce & Trey bet collects -1",
        "Ace & King bet collects 1",    "Deuce & Queen bet collects -1",
        "Ace & trey collects 1",        "Deuce & four bet collects -1",
        "Ace & queen bet collects 1",   "Deuce & Jack bet collects -1",
        "Deuce & King bet collects -1", "Even card bet collects -1",
        "Odd card bet collects 1"};
    std::vector<std::string> expected = {"Tin player starts 100"};
    expected.insert(expected.end(), decided.begin(), decided.end());
    expected.push_back("Tin player ends 97");
    expected.push_back("Brass player starts 100");
    expected.insert(expected.end(), decided.begin(), decided.end());
    expected.push_back("Brass player ends 97");
    expected.push_back("Cherry player starts 100");
    // Skips the Ace line, the first of the decided spots, for the seat without that bet.
    expected.insert(expected.end(), decided.begin() + 1, decided.end());
    expected.push_back("Cherry player ends 96");
    EXPECT_THAT(board.log(), ElementsAreArray(expected));
    // One label call per bet held, decided or not: 54 bets for seat 0 and 53 for seat 3.
    EXPECT_EQ(board.count("SetChecksLabel 0"), 54u);
    EXPECT_EQ(board.count("SetChecksLabel 3"), 53u);
    EXPECT_EQ(board.calls().back(), "RedrawAllSpots");
}

// The bet of 7 is odd, so the rounding of a split shows: 3 come back and 4 are lost, whichever
// mode applies. NoAction leaves the 7 in place and pays nothing in all three modes.
TEST(SettlementRules, AmountsTableForEveryOutcomeAndMode) {
    struct Row {
        SpotOutcome outcome;
        BetMode mode;
        SpotSettlement expected;
    };
    const Row rows[] = {
        {SpotOutcome::Win, C, {0, 14}},     {SpotOutcome::Win, M, {7, 7}},
        {SpotOutcome::Win, P, {14, 0}},     {SpotOutcome::Lose, C, {0, 0}},
        {SpotOutcome::Lose, M, {7, -7}},    {SpotOutcome::Lose, P, {0, 0}},
        {SpotOutcome::Split, C, {0, 3}},    {SpotOutcome::Split, M, {7, -4}},
        {SpotOutcome::Split, P, {3, 0}},    {SpotOutcome::NoAction, C, {7, 0}},
        {SpotOutcome::NoAction, M, {7, 0}}, {SpotOutcome::NoAction, P, {7, 0}},
    };
    for (const Row& row : rows) {
        const SpotSettlement got = settlementFor(row.outcome, row.mode, 7);
        EXPECT_EQ(got.newAmount, row.expected.newAmount)
            << static_cast<int>(row.outcome) << "/" << static_cast<int>(row.mode);
        EXPECT_EQ(got.paid, row.expected.paid)
            << static_cast<int>(row.outcome) << "/" << static_cast<int>(row.mode);
    }
}

}  // namespace
}  // namespace dd::test
