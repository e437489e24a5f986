// SPDX-License-Identifier: MIT
// Tests of the CASE picture: the frame, the bead panels and the miniature cards the board relies
// on.
#include "image_library.h"

#include <QRect>

#include <gtest/gtest.h>

#include <array>

namespace dd {
namespace {

// Checks the layout of the CASE picture: a border, two bead panels and two rows of miniature cards
// between them. The constants below hold the layout that the tests share, and the fixture loads
// the picture afresh for each test. It is converted to RGB32 so that pixels read back with full
// alpha and compare equal to these colours.
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Covers y 8 to 31, ending right above the card row at 32. The lower panel starts at 70, right
// under the second row, which covers 54 to 69.
constexpr QRect kUpperPanel(9, 8, 127, 24);
constexpr QRect kLowerPanel(9, 70, 127, 25);
// Columns are 18 apart and cards 17 wide, which leaves one pixel between neighbours.
constexpr std::array kColumnLefts = {10, 28, 46, 64, 82, 100, 118};

class CasePicture : public testing::Test {
protected:
    QImage picture =
        ImageLibrary::image(QStringLiteral("CASE")).convertToFormat(QImage::Format_RGB32);

    // The first column has a wire in the lower panel only: x 19 (10 + 9) is a wire there but must
    // be yellow in the upper one, while x 37 (28 + 9) is a wire in both.
    bool isWire(int x, const QRect& panel) const {
        const bool upper = panel == kUpperPanel;
        for (std::size_t i = upper ? 1 : 0; i < kColumnLefts.size(); ++i) {
            if (x == kColumnLefts.at(i) + 9) {
                return true;
            }
        }
        return false;
    }

    int countColour(const QRect& area, QRgb colour) const {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += picture.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(CasePicture, HasAMaroonBorderOnAllFourSides) {
    // A wrong size ends the test before the fixed geometry is used.
    ASSERT_EQ(picture.size(), QSize(144, 104));
    for (int inset = 0; inset < 3; ++inset) {
        SCOPED_TRACE(inset);
        // At inset 1 the ring is 142 by 102, and each side must be maroon along its full length.
        const QRect ring = picture.rect().adjusted(inset, inset, -inset, -inset);
        EXPECT_EQ(countColour(QRect(ring.left(), ring.top(), ring.width(), 1), kMaroon),
                  ring.width());
        EXPECT_EQ(countColour(QRect(ring.left(), ring.bottom(), ring.width(), 1), kMaroon),
                  ring.width());
        EXPECT_EQ(countColour(QRect(ring.left(), ring.top(), 1, ring.height()), kMaroon),
                  ring.height());
        EXPECT_EQ(countColour(QRect(ring.right(), ring.top(), 1, ring.height()), kMaroon),
                  ring.height());
    }
}

// Inside the panels there is nothing but yellow and the wires the program draws itself, so the
// program's bead drawing is the only thing that shows there.
TEST_F(CasePicture, BeadPanelsArePlainYellowApartFromTheWires) {
    for (const QRect& panel : {kUpperPanel, kLowerPanel}) {
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            for (int x = panel.left(); x <= panel.right(); ++x) {
                const QRgb expected = isWire(x, panel) ? kBlack : kYellow;
                ASSERT_EQ(picture.pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

TEST_F(CasePicture, EveryColumnHasItsMiniatureCardBetweenThePanels) {
    for (const int top : {32, 54}) {
        for (std::size_t column = 0; column < kColumnLefts.size(); ++column) {
            SCOPED_TRACE(testing::Message() << "row " << top << ", column " << column);
            const QRect card(kColumnLefts.at(column), top, 17, 16);
            // The place above which the upper panel has no wire shows a blue card back instead of
            // a white face.
            const bool cardBack = top == 32 && column == 0;
            // Out of 17 * 16 = 272 pixels, enough to tell a drawn card from an empty place without
            // fixing its design.
            EXPECT_GT(countColour(card, cardBack ? qRgb(0, 0, 255) : kWhite), 40);
            EXPECT_GT(countColour(card, kBlack), 20);
        }
    }
}

TEST_F(CasePicture, MiniatureCardsDifferFromOneAnother) {
    for (std::size_t first = 0; first < kColumnLefts.size(); ++first) {
        for (std::size_t second = first + 1; second < kColumnLefts.size(); ++second) {
            for (const int top : {32, 54}) {
                // Cards are compared within their own row, not between the two rows.
                EXPECT_NE(picture.copy(kColumnLefts.at(first), top, 17, 16),
                          picture.copy(kColumnLefts.at(second), top, 17, 16))
                    << "columns " << first << " and " << second << " in row " << top;
            }
        }
    }
}

}  // namespace
}  // namespace dd
