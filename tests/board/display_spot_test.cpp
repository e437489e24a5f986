// SPDX-License-Identifier: MIT
// Which seat's bet a spot shows, and how the bet is drawn.
#include "display_fixture.h"

#include <QLabel>
#include <QPalette>

namespace dd::test {
namespace {

// Tests which of several bets on one spot is drawn, and how. Each test writes bets straight into
// the ledger, usually picks the current seat, asks for a redraw, and reads the coin's colour and
// the amount label. The current seat's bet comes first, otherwise the highest seat with a bet
// above zero. Nothing is expected to change on the display until a redraw is asked for.
class SpotDrawingTest : public DisplayTest {
protected:
    // Both entries are always written, so leaving out the last argument also clears a copper set
    // earlier for that seat and spot.
    void bet(Seat seat, SpotIndex spot, std::int32_t amount, bool coppered = false) {
        tableSetUp.ledger().Bets[seat][spot] = amount;
        tableSetUp.ledger().Coppered[seat][spot] = coppered;
    }
    QColor coinColour(SpotIndex spot) const { return shownColour(*spots.coin(spot)); }
    // The amount helpers are not const, unlike coinColour, because asking for an amount label may
    // create it.
    QString amountText(SpotIndex spot) { return spots.amount(spot)->text(); }
    bool amountShown(SpotIndex spot) { return !spots.amount(spot)->isHidden(); }
    QColor amountColour(SpotIndex spot) {
        return spots.amount(spot)->palette().color(QPalette::WindowText);
    }
};

TEST_F(SpotDrawingTest, SpotsStartEmptyWithTheirAmountsHidden) {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        EXPECT_EQ(coinColour(spot), kEmptyColour);
        EXPECT_FALSE(amountShown(spot));
    }
}

TEST_F(SpotDrawingTest, CurrentSeatsBetWinsTheSpot) {
    table.SetCurrentSeat(0);
    bet(0, 5, 5);
    // Seat 6 is both the higher seat and the larger bet, so only being the current seat can make
    // seat 0 win.
    bet(6, 5, 9);
    spots.RedrawSpot(5);
    EXPECT_EQ(coinColour(5), checkColour(0));
    EXPECT_EQ(amountText(5), QStringLiteral("5"));
    EXPECT_TRUE(amountShown(5));
}

TEST_F(SpotDrawingTest, WithoutTheCurrentSeatTheHighestSeatWins) {
    table.SetCurrentSeat(2);
    bet(1, 30, 3);
    bet(4, 30, 8);
    // Seat 6 is the highest but its bet is negative, so it is passed over; of seats 1 and 4, the
    // higher one wins.
    bet(6, 30, -4);
    spots.RedrawSpot(30);
    EXPECT_EQ(coinColour(30), checkColour(4));
    EXPECT_EQ(amountText(30), QStringLiteral("8"));
}

TEST_F(SpotDrawingTest, CopperedBetShowsTheCopperIconWithAWhiteAmount) {
    table.SetCurrentSeat(2);
    bet(2, 52, 6, true);
    spots.RedrawSpot(52);
    EXPECT_EQ(coinColour(52), copperColour(2));
    EXPECT_EQ(amountColour(52), QColor(Qt::white));
    tableSetUp.ledger().Coppered[2][52] = false;
    // Redrawing the same seat after the copper is taken off must switch both the icon and the text
    // colour back.
    spots.ShowSeatBet(2, 52);
    EXPECT_EQ(coinColour(52), checkColour(2));
    EXPECT_EQ(amountColour(52), QColor(Qt::black));
}

TEST_F(SpotDrawingTest, AmountsShowTheBetModuloAThousand) {
    // Only the remainder is shown, without padding: 1250 gives "250" and 2005 gives "5". A bet of
    // 1000 still counts as a bet, though its label reads "0".
    const std::pair<std::int32_t, QLatin1String> cases[] = {{7, QLatin1String("7")},
                                                            {1000, QLatin1String("0")},
                                                            {1250, QLatin1String("250")},
                                                            {1999, QLatin1String("999")},
                                                            {2005, QLatin1String("5")}};
    for (const auto& [amount, shown] : cases) {
        bet(0, 13, amount);
        spots.RedrawSpot(13);
        EXPECT_EQ(amountText(13), shown) << amount;
    }
}

TEST_F(SpotDrawingTest, LastBetPulledLeavesTheSpotEmptyAndKeepsTheText) {
    bet(3, 40, 12);
    spots.RedrawSpot(40);
    ASSERT_TRUE(amountShown(40));
    bet(3, 40, 0);
    spots.RedrawSpot(40);
    EXPECT_EQ(coinColour(40), kEmptyColour);
    EXPECT_FALSE(amountShown(40));
    // The label is hidden but its text stays, so the text alone does not tell whether a spot has a
    // bet.
    EXPECT_EQ(amountText(40), QStringLiteral("12"));
}

TEST_F(SpotDrawingTest, NegativeOrZeroBetsAreDrawnAsNoBet) {
    table.SetCurrentSeat(1);
    bet(1, 21, -3);
    // A copper flag on a zero bet does not make it a bet, and seat 1 being current does not help
    // its negative one.
    bet(5, 21, 0, true);
    spots.RedrawSpot(21);
    EXPECT_EQ(coinColour(21), kEmptyColour);
    EXPECT_FALSE(amountShown(21));
}

TEST_F(SpotDrawingTest, ChangingTheCurrentSeatSwitchesEverySpot) {
    bet(0, 0, 4);
    bet(3, 0, 11, true);
    bet(3, 47, 2);
    bet(0, 9, 6);
    table.SetCurrentSeat(0);
    spots.RedrawAllSpots();
    EXPECT_EQ(coinColour(0), checkColour(0));
    EXPECT_EQ(coinColour(47), checkColour(3));
    // Spot 0 has bets from both seats and changes hands, from 4 to the coppered 11. Spots 47 and 9
    // have one bettor each and look the same whoever is current.
    table.SetCurrentSeat(3);
    spots.RedrawAllSpots();
    EXPECT_EQ(coinColour(0), copperColour(3));
    EXPECT_EQ(amountText(0), QStringLiteral("11"));
    EXPECT_EQ(coinColour(47), checkColour(3));
    EXPECT_EQ(coinColour(9), checkColour(0));
    EXPECT_EQ(amountText(9), QStringLiteral("6"));
    EXPECT_EQ(coinColour(1), kEmptyColour);
}

TEST_F(SpotDrawingTest, HideAmountLabelLeavesTheIcon) {
    bet(0, 8, 3);
    spots.RedrawSpot(8);
    spots.HideAmountLabel(8);
    EXPECT_FALSE(amountShown(8));
    EXPECT_EQ(coinColour(8), checkColour(0));
}

}  // namespace
}  // namespace dd::test
