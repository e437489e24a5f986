// SPDX-License-Identifier: MIT
// Each seat's evening after a scripted run of turns: worth after each turn and the totals.

#include "night_record.h"

#include "table_fixture.h"

#include <gmock/gmock.h>

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

enum : Rank { Ace, Deuce, Trey, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

MATCHER_P2(Point, turn, worth, "") {
    return arg.turn == turn && arg.worth == worth;
}

class NightRecordTest : public TableTest {
protected:
    void bet(Seat seat, SpotIndex spot, std::int32_t amount) {
        table.AddToBet(seat, spot, amount);
        table.AdjustChecks(seat, -amount);
    }

    void playAndRecord(Card player, Card banker) {
        stackNextTurn(player, banker);
        table.PlayTurn();
        night.follow(table);
    }

    NightRecord night;
};

// The record follows every change of the table, and only a turn played adds to it.
TEST_F(NightRecordTest, FollowingTheTableRecordsEachTurnOnce) {
    table.StartDeal();
    bet(0, Ace, 4);
    night.follow(table);
    EXPECT_EQ(night.turnsPlayed(), 0);
    for (int turn = 1; turn <= 25; ++turn) {
        table.PlayTurn();
        night.follow(table);
        night.follow(table);
        ASSERT_EQ(night.turnsPlayed(), turn);
    }
    table.PlayTurn();  // the deal is over: a new deal, no turn
    night.follow(table);
    EXPECT_EQ(night.turnsPlayed(), 25);
    EXPECT_EQ(night.seat(0).worth.size(), 25u);
}

// A long evening keeps a few thousand points a seat: every stride-th turn, evenly spaced from
// the first, and always the latest, while the totals count every turn.
TEST_F(NightRecordTest, ALongEveningKeepsEvenlySpacedPointsAndTheLatest) {
    table.StartDeal();
    for (const std::int64_t turns :
         {std::int64_t{4096}, std::int64_t{4097}, std::int64_t{10'001}}) {
        while (night.turnsPlayed() < turns) {
            table.PlayTurn();
            night.follow(table);
        }
        const SeatNight& tin = night.seat(0);
        EXPECT_EQ(tin.turnsSettled, turns);
        ASSERT_LE(tin.worth.size(), kMostWorthPoints) << turns;
        EXPECT_GT(tin.worth.size(), kMostWorthPoints / 2) << turns;
        EXPECT_EQ(tin.worth.front().turn, 1);
        EXPECT_EQ(tin.worth.back().turn, turns);
        EXPECT_EQ(tin.worth.back().worth, table.SeatWorth(0));
        for (std::size_t i = 1; i + 1 < tin.worth.size(); ++i) {
            ASSERT_EQ(tin.worth[i].turn - tin.worth[i - 1].turn, tin.worthStride)
                << turns << " turns, point " << i;
        }
    }
    EXPECT_EQ(night.seat(0).worthStride, 4);
}

TEST_F(NightRecordTest, AScriptedEveningGivesEachSeatsTotalsAndWorth) {
    seatOnly({0, 1});
    settings.betMode = BetMode::Maintain;  // the bets stand from turn to turn
    table.StartDeal();
    bet(0, Ace, 10);
    bet(1, Five, 10);
    bet(1, 13, 4);  // high card

    playAndRecord(Ace, 13 + Five);        // Tin's Ace wins; Brass's Five and high card lose
    playAndRecord(26 + Five, 39 + Five);  // the Fives split Brass's Five and high card
    playAndRecord(King, 13 + Ace);        // Tin's Ace loses; Brass's high card wins
    table.SetChecksLabel(1, "0");
    settings.seatOccupied[1] = false;  // Brass leaves
    playAndRecord(Queen, Jack);

    EXPECT_EQ(night.turnsPlayed(), 4);
    const SeatNight& tin = night.seat(0);
    EXPECT_EQ(tin.turnsSettled, 4);
    EXPECT_EQ(tin.won, 10);
    EXPECT_EQ(tin.lost, 10);
    EXPECT_EQ(tin.lostToSplits, 0);
    EXPECT_EQ(tin.bestTurn, 10);
    EXPECT_EQ(tin.worstTurn, -10);
    EXPECT_THAT(tin.worth, ElementsAre(Point(1, 110), Point(2, 110), Point(3, 100), Point(4, 100)));

    const SeatNight& brass = night.seat(1);
    EXPECT_EQ(brass.turnsSettled, 3);
    EXPECT_EQ(brass.won, 4);
    EXPECT_EQ(brass.lost, 14);
    EXPECT_EQ(brass.lostToSplits, 7);  // 10 - 5 and 4 - 2
    EXPECT_EQ(brass.bestTurn, 4);
    EXPECT_EQ(brass.worstTurn, -14);
    EXPECT_THAT(brass.worth, ElementsAre(Point(1, 86), Point(2, 79), Point(3, 83)));

    EXPECT_THAT(night.seat(2).worth, IsEmpty());
}

TEST_F(NightRecordTest, TheSameTallyComesOutUnderEveryBetMode) {
    for (const BetMode mode : {BetMode::Collect, BetMode::Maintain, BetMode::Parlee}) {
        NightRecord evening;
        settings.betMode = mode;
        table.ClearAllBets();
        table.StartDeal();
        bet(0, Seven, 9);
        bet(0, 52, 6);  // even cards
        stackNextTurn(Seven, 13 + Seven);
        table.PlayTurn();
        evening.recordTurn(table);
        EXPECT_EQ(evening.seat(0).lostToSplits, 5 + 3) << static_cast<int>(mode);
        EXPECT_EQ(evening.seat(0).worstTurn, -8) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace dd::test
