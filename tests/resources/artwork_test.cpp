// SPDX-License-Identifier: MIT
// Tests of the artwork's promises to the board: colours, legibility bands and the dealing box.
#include "image_library.h"
#include "pixels.h"

#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace dd {
namespace {

using test::luminance;

// Checks the pictures that ImageLibrary hands out, pixel by pixel: cards, bet icons, the dealing
// box and the program icon at its installed sizes. The small helpers load a card and gather a
// picture's colours, while the DealingBox fixture lays the box's pieces over a card so that the
// result can be examined as one picture. Positions and sizes are written out as numbers, so a
// change of layout in the artwork has to be followed here. The loops leave a trace of the card,
// seat or size, which a failure then prints.
constexpr std::array<QRgb, 16> kVgaPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Leaves out only pixels of alpha 0. The alpha is part of the value put in the set, so a
// half-transparent red counts as another colour than qRgb(255, 0, 0), and a test that looks for
// the pure colour does not find it. Converting to ARGB32 first makes the values comparable
// whatever format the picture was loaded in.
QSet<QRgb> opaqueColours(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) != 0) {
                colours.insert(pixels.pixel(x, y));
            }
        }
    }
    return colours;
}

QImage card(int number) {
    return ImageLibrary::image(QStringLiteral("card%1").arg(number));
}

TEST(CardPictures, UseOnlyTheVgaSixteenColours) {
    for (int number = 0; number < 52; ++number) {
        SCOPED_TRACE(number);
        const QSet<QRgb> colours = opaqueColours(card(number));
        EXPECT_LE(colours.size(), 16);
        for (const QRgb colour : colours) {
            // The palette's entries have alpha 255, so a partly transparent pixel fails here as
            // well as a wrong colour.
            EXPECT_NE(std::find(kVgaPalette.begin(), kVgaPalette.end(), colour), kVgaPalette.end())
                << std::hex << colour;
        }
    }
}

TEST(CardPictures, AreAllDifferentWithRedOnlyOnHeartsAndDiamondsPipCards) {
    for (int number = 0; number < 52; ++number) {
        SCOPED_TRACE(number);
        // Starting after number compares each pair once and no card with itself.
        for (int other = number + 1; other < 52; ++other) {
            EXPECT_FALSE(test::samePixels(card(number), card(other))) << "same as card " << other;
        }
        // Thirteen cards to a suit: card 27 gives 27 % 13 = 1 and 27 / 13 = 2, a pip card that
        // must contain red. Card 36 gives 36 % 13 = 10, so its colours are not held to the rule.
        const bool pipCard = number % 13 < 10;
        const bool redSuit = number / 13 >= 2;
        if (pipCard) {
            EXPECT_EQ(opaqueColours(card(number)).contains(qRgb(255, 0, 0)), redSuit);
        }
    }
}

TEST(CardPictures, HaveAWhiteFaceABorderAndRoundedCorners) {
    const QImage ace = card(0).convertToFormat(QImage::Format_ARGB32);
    // A card is 36 by 52, so 0,0 and 35,51 are opposite corners; 18,0 and 0,26 lie halfway along
    // the top and left edges.
    EXPECT_EQ(qAlpha(ace.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(ace.pixel(35, 51)), 0);
    EXPECT_EQ(ace.pixel(18, 0), qRgb(0, 0, 0));
    EXPECT_EQ(ace.pixel(0, 26), qRgb(0, 0, 0));
    EXPECT_EQ(ace.pixel(4, 30), qRgb(255, 255, 255));
}

// The board writes the amount over y 8..21, centred: black on a check, white on a copper.
TEST(BetIcons, TheAmountBandSuitsTheTextColour) {
    // Covers x 10 to 21 and y 9 to 18, since QRect's right and bottom are the last pixels inside
    // it.
    const QRect textArea(10, 9, 12, 10);
    for (int seat = 0; seat < 7; ++seat) {
        SCOPED_TRACE(seat);
        const QImage check = ImageLibrary::image(QStringLiteral("check%1").arg(seat));
        const QImage copper = ImageLibrary::image(QStringLiteral("copper%1").arg(seat));
        for (int y = textArea.top(); y <= textArea.bottom(); ++y) {
            for (int x = textArea.left(); x <= textArea.right(); ++x) {
                // The limits leave a gap between 0.2 and 0.4, so a middling shade suits neither
                // text colour. ASSERT ends the test at the first bad pixel instead of reporting
                // the whole band.
                ASSERT_GT(luminance(check.pixel(x, y)), 0.4) << "check at " << x << ", " << y;
                ASSERT_LT(luminance(copper.pixel(x, y)), 0.2) << "copper at " << x << ", " << y;
            }
        }
    }
}

TEST(BetIcons, ShowTheSeatColourAndLeaveTheCornersClear) {
    // Indexed by seat number, so the order matters.
    constexpr std::array<QRgb, 7> seatColours = {
        qRgb(192, 192, 192), qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(255, 0, 0),
        qRgb(0, 255, 255),   qRgb(0, 255, 0),   qRgb(0, 0, 255)};
    for (int seat = 0; seat < 7; ++seat) {
        SCOPED_TRACE(seat);
        for (const QString& kind : {QStringLiteral("check"), QStringLiteral("copper")}) {
            const QImage icon = ImageLibrary::image(kind + QString::number(seat));
            EXPECT_TRUE(opaqueColours(icon).contains(seatColours.at(seat)));
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0);
        }
    }
    const QImage empty = ImageLibrary::image(QStringLiteral("null"));
    EXPECT_EQ(qAlpha(empty.pixel(15, 14)), 0);
    EXPECT_EQ(qAlpha(empty.pixel(0, 0)), 0);
    // Without this a wholly transparent picture would pass the two checks above.
    EXPECT_FALSE(opaqueColours(empty).isEmpty());
}

// The four pieces lie over the player's card at their board positions, in their stacking order.
class DealingBox : public testing::Test {
protected:
    struct Piece {
        const char* name;
        QPoint offset;  // from the box's corner (255, 12)
    };
    // Painted from first to last, so a later piece covers an earlier one. From 17,32 there are 32
    // by 32 pixels left to the far corner of the box.
    static constexpr std::array kStackingOrder = {Piece{"boxne", {17, 0}}, Piece{"boxnw", {0, 0}},
                                                  Piece{"boxse", {17, 32}},
                                                  Piece{"boxsw", {0, 32}}};
    static constexpr QRect kBox{0, 0, 49, 64};
    // Counted from the box's corner, like the offsets: 264 - 255 = 9 and 16 - 12 = 4.
    static constexpr QRect kCard{9, 4, 36, 52};  // the player's card at (264, 16)

    QImage composed() const {
        QImage board(kBox.size(), QImage::Format_ARGB32);
        // Black shows wherever neither card nor piece covers the board, and the frame test then
        // fails there because it wants more than 32 of red.
        board.fill(Qt::black);
        QPainter painter(&board);
        painter.drawImage(kCard.topLeft(), ImageLibrary::image(QStringLiteral("card0")));
        for (const Piece& piece : kStackingOrder) {
            painter.drawImage(piece.offset, ImageLibrary::image(QLatin1String(piece.name)));
        }
        return board;
    }
};

// The overlap is worked out in the box's coordinates, and each piece's offset is taken off to find
// the pixel in its own picture: x 20 is column 20 of boxnw but column 3 of boxne. Pieces that do
// not meet give an empty rectangle, whose loops do not run.
TEST_F(DealingBox, PiecesAgreeWhereTheyOverlap) {
    for (const Piece& first : kStackingOrder) {
        for (const Piece& second : kStackingOrder) {
            const QImage a = ImageLibrary::image(QLatin1String(first.name))
                                 .convertToFormat(QImage::Format_ARGB32);
            const QImage b = ImageLibrary::image(QLatin1String(second.name))
                                 .convertToFormat(QImage::Format_ARGB32);
            const QRect overlap =
                QRect(first.offset, a.size()).intersected(QRect(second.offset, b.size()));
            for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
                for (int x = overlap.left(); x <= overlap.right(); ++x) {
                    ASSERT_EQ(a.pixel(x - first.offset.x(), y - first.offset.y()),
                              b.pixel(x - second.offset.x(), y - second.offset.y()))
                        << first.name << " and " << second.name << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(DealingBox, FormsAGreyFrameWithTheCardShowingThrough) {
    const QImage board = composed();
    const QImage ace = card(0).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kBox.height(); ++y) {
        for (int x = 0; x < kBox.width(); ++x) {
            const QRgb shown = board.pixel(x, y);
            const bool edge = x == 0 || y == 0 || x == kBox.width() - 1 || y == kBox.height() - 1;
            // The card without its outer two pixels: x 11 to 42 and y 6 to 53. The ring between
            // this and the card's edge is left unchecked, so the frame may cover it or not.
            const bool window = kCard.adjusted(2, 2, -2, -2).contains(x, y);
            if (edge || !kCard.contains(x, y)) {
                ASSERT_EQ(qRed(shown), qBlue(shown)) << "not grey at " << x << ", " << y;
                ASSERT_GT(qRed(shown), 32) << "no frame at " << x << ", " << y;
            } else if (window) {
                ASSERT_EQ(shown, ace.pixel(x - kCard.left(), y - kCard.top()))
                    << "card hidden at " << x << ", " << y;
            }
        }
    }
}

TEST(InstallIcons, AreTheProgramIconEnlargedByWholeFactors) {
    const QString folder = QStringLiteral(DUSTDEAL_ICON_SOURCE);
    const auto icon = [&folder](int size) {
        // Both %1 marks take the same number, as in 48x48.
        return QImage(folder + QStringLiteral("/%1x%1/apps/dustdeal.png").arg(size));
    };
    EXPECT_TRUE(test::samePixels(icon(32), ImageLibrary::image(QStringLiteral("mainicon"))));
    // The enlargements are 3, 2, 4 and 8 times. Size 48 starts from 16 because 32 does not go into
    // it a whole number of times.
    for (const auto& [size, drawnAt] :
         {std::pair{48, 16}, std::pair{64, 32}, std::pair{128, 32}, std::pair{256, 32}}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(icon(size).size(), QSize(size, size));
        // By default scaled does no smoothing, so each source pixel becomes a square block of its
        // own colour.
        const QImage expected = icon(drawnAt).scaled(size, size);
        EXPECT_TRUE(test::samePixels(icon(size), expected))
            << test::firstDifference(icon(size), expected).toStdString();
    }
}

}  // namespace
}  // namespace dd
