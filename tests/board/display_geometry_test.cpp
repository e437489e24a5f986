// SPDX-License-Identifier: MIT
// Names, places, stacking, hints and hit testing of the board's display controls.
#include "display_fixture.h"
#include "embedded_fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <string>

namespace dd::test {
namespace {

// Checks the controls as a user meets them: where they lie, what covers what, which one takes a
// click and what its hint says. Controls are found by object name or through the displays'
// accessors, and geometry is compared in canvas coordinates. Clicks are checked twice over: hit
// testing on the canvas shows which control lies uppermost, and signal spies show which spot or
// seat number a control then reports. Colours are read from grabbed images or from the one-colour
// test pictures.
struct Placed {
    const char* name;
    QRect rect;
};

// Coins are centred on their cards: the 36 by 52 Ace at (432, 164) puts the 32 by 32 coin 0 at
// (432 + 2, 164 + 10). Stacks step 40 pixels to the right per seat, so seat 6 is at 16 + 6 * 40 =
// 256.
const Placed kPlacedControls[] = {
    {"Shape1", {16, 120, 465, 200}},     {"hicardImage", {216, 120, 72, 24}},
    {"icarda", {432, 164, 36, 52}},      {"icard6", {92, 164, 36, 52}},
    {"icard7", {24, 204, 36, 52}},       {"icardt", {228, 248, 36, 52}},
    {"icardk", {432, 248, 36, 52}},      {"coin0", {434, 174, 32, 32}},
    {"amount0", {434, 182, 32, 14}},     {"coin13", {230, 116, 32, 32}},
    {"coin19", {60, 192, 32, 32}},       {"coin37", {140, 290, 32, 32}},
    {"amount42", {412, 210, 32, 14}},    {"coin53", {162, 116, 32, 32}},
    {"amount53", {162, 124, 32, 14}},    {"ImageCheck0", {16, 320, 32, 32}},
    {"ImageCheck6", {256, 320, 32, 32}}, {"LabelCheck3", {136, 328, 32, 14}},
    {"Shapehilite", {12, 320, 40, 32}},  {"ImageBanker", {200, 16, 36, 52}},
    {"ImagePlayer", {264, 16, 36, 52}},  {"LabelBanker", {188, 80, 60, 16}},
    {"LabelPlayer", {256, 80, 52, 16}},  {"ImageBoxnw", {255, 12, 32, 32}},
    {"ImageBoxne", {272, 12, 32, 32}},   {"ImageBoxsw", {255, 44, 32, 32}},
    {"ImageBoxse", {272, 44, 32, 32}},   {"ImageCase", {336, 8, 144, 104}},
};

TEST_F(DisplayTest, ControlsLieAtTheirPlaces) {
    // An amount label is made when it is first asked for, so the three in the table must be
    // requested before they can be found by name.
    for (const SpotIndex spot : {SpotIndex{0}, SpotIndex{42}, SpotIndex{53}}) {
        spots.amount(spot);
    }
    for (const auto& placed : kPlacedControls) {
        // A missing control has already been reported by control(); the check keeps the loop going
        // to the remaining places.
        if (auto* widget = control(placed.name)) {
            EXPECT_EQ(widget->geometry(), placed.rect) << placed.name;
        }
    }
}

TEST_F(DisplayTest, ControlArraysAreIndexedByTheNumberInTheName) {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        EXPECT_EQ(spots.coin(spot)->objectName(), QStringLiteral("coin%1").arg(spot));
        EXPECT_EQ(spots.amount(spot)->objectName(), QStringLiteral("amount%1").arg(spot));
        // The label starts 8 pixels below the top of its coin: coin 0 is at y 174 and amount 0 at
        // y 182.
        EXPECT_EQ(spots.amount(spot)->geometry().topLeft(),
                  spots.coin(spot)->geometry().topLeft() + QPoint(0, 8));
    }
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(spots.stackImage(seat)->objectName(), QStringLiteral("ImageCheck%1").arg(seat));
        EXPECT_EQ(spots.stackLabel(seat)->objectName(), QStringLiteral("LabelCheck%1").arg(seat));
    }
}

TEST_F(DisplayTest, StackingRunsFromTheFeltUpToTheAmountsAndTheRing) {
    // Amount labels are made as their spots first show bets, in any order; each takes its
    // place among the others by its spot, above every coin and under the stacks.
    for (const SpotIndex spot : {26, 0, 53, 13, 1}) {
        spots.amount(spot);
    }
    const auto order = [this](const char* name) {
        // Qt keeps sibling widgets in the children list from the bottom of the stack to the top,
        // so a larger index means drawn later and lying above. A missing control would give -1,
        // but control() fails the test in that case.
        return canvas.children().indexOf(control(name));
    };
    const char* const amounts[] = {"amount0", "amount1", "amount13", "amount26", "amount53"};
    // Comparing neighbours is enough: if each label lies above the one before it, the whole list
    // is in order.
    for (std::size_t i = 1; i < std::size(amounts); ++i) {
        EXPECT_LT(order(amounts[i - 1]), order(amounts[i])) << amounts[i];
    }
    EXPECT_LT(order("amount53"), order("ImageCheck0"));
    EXPECT_LT(order("Shape1"), order("icarda"));
    EXPECT_LT(order("icardk"), order("hicardImage"));
    EXPECT_LT(order("hicardImage"), order("coin0"));
    EXPECT_LT(order("coin0"), order("coin42"));
    EXPECT_LT(order("coin53"), order("amount0"));
    EXPECT_LT(order("ImageCheck2"), order("LabelCheck2"));
    EXPECT_LT(order("LabelCheck6"), order("Shapehilite"));
    EXPECT_LT(order("ImagePlayer"), order("ImageBoxne"));
    EXPECT_LT(order("ImageBoxne"), order("ImageBoxnw"));
    EXPECT_LT(order("ImageBoxnw"), order("ImageBoxse"));
    EXPECT_LT(order("ImageBoxse"), order("ImageBoxsw"));
}

// The point a click at that place of the canvas reaches.
struct HitCase {
    QPoint point;
    const char* expected;  // nullptr: no control takes it
};

TEST_F(DisplayTest, ClicksReachTheUpperClickableControl) {
    spots.RedrawAllSpots();
    // No bets are set, so the redraw leaves the amounts hidden, and childAt passes over hidden
    // widgets. This one is shown by hand so that it can be hit.
    spots.amount(26)->show();
    // The ring has to be visible here, or the points inside it would prove nothing about clicks
    // passing through it.
    spots.setRingVisible(true);
    // Coin 42 covers x 412 to 443 and y 202 to 233, coin 0 covers x 434 to 465 and y 174 to 205,
    // so (440, 203) is in both. At (280, 40) the north-east box lies over the player's card, yet
    // the card is expected.
    const HitCase cases[] = {
        {{440, 203}, "coin42"},      // coin 0 and coin 42 overlap; 42 lies above
        {{440, 230}, "amount26"},    // amount 26 lies above coin 42
        {{466, 210}, nullptr},       // the Ace card outside its spots
        {{250, 140}, "coin13"},      // over the high-card picture
        {{220, 122}, nullptr},       // the high-card picture itself
        {{30, 150}, nullptr},        // bare felt
        {{14, 335}, nullptr},        // the ring outside the stack
        {{20, 322}, "ImageCheck0"},  // inside the ring, above the label
        {{30, 335}, "LabelCheck0"}, {{280, 40}, "ImagePlayer"},  // through the dealing box
    };
    for (const auto& hit : cases) {
        QWidget* child = canvas.childAt(hit.point);
        // A null child and a null expectation both become the empty string, so "no control"
        // compares equal without building a string from a null pointer.
        EXPECT_EQ(child ? child->objectName().toStdString() : std::string(),
                  hit.expected ? std::string(hit.expected) : std::string())
            << hit.point.x() << "," << hit.point.y();
    }
}

TEST_F(DisplayTest, CoinAndAmountClicksNameTheirSpot) {
    QSignalSpy clicked(&spots, &SpotDisplay::spotClicked);
    QTest::mouseClick(spots.coin(17), Qt::LeftButton);
    QTest::mouseClick(spots.amount(52), Qt::LeftButton);
    // The right click and the clicks on a card and on the high-card picture must not emit
    // anything, which is why five clicks give a count of two.
    QTest::mouseClick(spots.coin(3), Qt::RightButton);
    QTest::mouseClick(control("icard5"), Qt::LeftButton);
    QTest::mouseClick(control("hicardImage"), Qt::LeftButton);
    // ASSERT rather than EXPECT, because the lines below index into the recorded signals and must
    // not run when there are fewer.
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 17);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 52);
}

TEST_F(DisplayTest, StackClicksNameTheirSeat) {
    QSignalSpy clicked(&spots, &SpotDisplay::stackClicked);
    QTest::mouseClick(spots.stackImage(4), Qt::LeftButton);
    QTest::mouseClick(spots.stackLabel(6), Qt::LeftButton);
    // A press on the label with the release outside it is an abandoned click, so seat 1 must not
    // appear among the signals.
    QTest::mousePress(spots.stackLabel(1), Qt::LeftButton);
    QTest::mouseRelease(spots.stackLabel(1), Qt::LeftButton, {}, QPoint(-5, -5));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 4);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 6);
}

TEST_F(DisplayTest, HintsNameTheSpotsSeatsAndCards) {
    EXPECT_EQ(spots.coin(0)->toolTip(), QStringLiteral("Ace bet"));
    EXPECT_EQ(spots.amount(0)->toolTip(), QStringLiteral("Ace bet"));
    EXPECT_EQ(spots.coin(20)->accessibleName(), QStringLiteral("Seven & Eight"));
    EXPECT_EQ(spots.amount(33)->toolTip(), QStringLiteral("Deuce & four bet"));
    EXPECT_EQ(spots.stackImage(0)->toolTip(), QStringLiteral("Tin Player checks"));
    // Seat 0's image carries a tooltip but seat 3's has none, so the name checked next has to be
    // held separately from the tooltip.
    EXPECT_EQ(spots.stackImage(3)->toolTip(), QString());
    // The stack image's hint is its name for readers; its description, the checks in full
    // where the label shows the last three digits.
    EXPECT_EQ(spots.stackImage(3)->accessibleName(), QStringLiteral("Cherry Player checks"));
    // The purse is set before the label because the label call passes only "40" (1040 modulo
    // 1000); the full number in the description has to come from the purse.
    tableSetUp.purse(3).Checks = 1040;
    spots.SetChecksLabel(3, QStringLiteral("40"));
    EXPECT_EQ(spots.stackImage(3)->accessibleDescription(), QStringLiteral("1040 checks"));
    EXPECT_EQ(spots.stackLabel(3)->toolTip(), QStringLiteral("Cherry Player checks"));
    EXPECT_EQ(cardDisplay.imagePlayer()->toolTip(), QStringLiteral("Players card"));
    EXPECT_EQ(cardDisplay.imageBanker()->toolTip(), QStringLiteral("Bankers card"));
    EXPECT_EQ(caseKeeper.image()->toolTip(), QStringLiteral("Case"));
}

TEST_F(DisplayTest, LabelsUseArialElevenPixelsCentred) {
    for (QLabel* label : {spots.amount(9), spots.stackLabel(2), cardDisplay.labelPlayer(),
                          cardDisplay.labelBanker()}) {
        // QFontInfo reports the font really in use, not the one requested, so this also fails if
        // the face was not available and another was substituted.
        EXPECT_EQ(QFontInfo(label->font()).family(), QString::fromLatin1(kArialFace))
            << label->objectName().toStdString();
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_FALSE(label->autoFillBackground());
    }
    EXPECT_EQ(spots.stackLabel(2)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(cardDisplay.labelPlayer()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(cardDisplay.labelBanker()->text(), QStringLiteral("Banker"));
}

TEST_F(DisplayTest, RingSurroundsTheChosenStack) {
    // The canvas is not shown in this test, so isVisible would be false for everything on it;
    // isHidden tells whether the control itself was hidden.
    EXPECT_TRUE(spots.ring()->isHidden());
    // The ring starts 4 pixels left of the stack: seat 3's stack is at 16 + 3 * 40 = 136, so the
    // ring goes to 132.
    spots.placeRing(3);
    spots.setRingVisible(true);
    EXPECT_EQ(spots.ring()->geometry(), QRect(132, 320, 40, 32));
    EXPECT_FALSE(spots.ring()->isHidden());
    const QImage ring = spots.ring()->grab().toImage();
    // Points are relative to the ring: one on its left side, one on its top, and the middle, which
    // must not be green since the ring is only an outline around the stack.
    EXPECT_EQ(ring.pixelColor(1, 16), QColor(0, 255, 0));
    EXPECT_EQ(ring.pixelColor(20, 0), QColor(0, 255, 0));
    EXPECT_NE(ring.pixelColor(20, 16), QColor(0, 255, 0));
}

TEST_F(DisplayTest, FeltIsGreenWithRoundedCorners) {
    const QImage felt = control("Shape1")->grab().toImage();
    // Points are relative to the 465 by 200 felt: its middle, then halfway down the left edge,
    // where the side is straight, then the very corner, which the rounding leaves unpainted.
    EXPECT_EQ(felt.pixelColor(232, 100), QColor(0, 128, 0));
    EXPECT_EQ(felt.pixelColor(0, 100), QColor(0, 128, 0));
    EXPECT_NE(felt.pixelColor(0, 0), QColor(0, 128, 0));
}

TEST_F(DisplayTest, StacksShowTheirChecksAndHideTogether) {
    EXPECT_EQ(shownColour(*spots.stackImage(5)), checkColour(5));
    spots.SetChecksLabel(5, QStringLiteral("123"));
    EXPECT_EQ(spots.stackLabel(5)->text(), QStringLiteral("123"));
    spots.setStackVisible(5, false);
    EXPECT_TRUE(spots.stackImage(5)->isHidden());
    EXPECT_TRUE(spots.stackLabel(5)->isHidden());
    spots.setStackVisible(5, true);
    EXPECT_FALSE(spots.stackImage(5)->isHidden());
    EXPECT_FALSE(spots.stackLabel(5)->isHidden());
}

TEST_F(DisplayTest, RankCardsShowTheFirstSuit) {
    // The Ace is card 0 and the Queen card 11, coloured (0, 255, 100) and (44, 211, 100). Each
    // card number has its own colour, so the same rank from another suit would fail.
    EXPECT_EQ(shownColour(*control<QLabel>("icarda")), cardColour(0));
    EXPECT_EQ(shownColour(*control<QLabel>("icardq")), cardColour(11));
    EXPECT_EQ(shownColour(*control<QLabel>("hicardImage")), kHiCardColour);
}

}  // namespace
}  // namespace dd::test
