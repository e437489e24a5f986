// SPDX-License-Identifier: MIT
// The case keeper's background and the high-card placard.
#include "case_keeper.h"

#include "palette.h"
#include "pips.h"
#include "pixel_canvas.h"
#include "pixel_font.h"

#include <array>
#include <string_view>

namespace dd::art {

namespace {

// Paints two fixed pictures. The case keeper is built up in layers: maroon ground, frame and
// rails, yellow bead panels with their wires, then two rows of miniature cards. Cards and wires
// both take their positions from kColumnLefts, so they move together. The placard is separate: a
// framed white strip with its words stretched to double height.
constexpr int kCaseWidth = 144;
constexpr int kCaseHeight = 104;

// The bead panels, as the program repaints them.
constexpr QRect kUpperPanel(9, 8, 127, 24);
constexpr QRect kLowerPanel(9, 70, 127, 25);

// Left edges of the bead columns; the wire of a column runs at its left edge + 9.
constexpr std::array kColumnLefts = {10, 28, 46, 64, 82, 100, 118};
constexpr int kWireOffset = 9;

// Miniatures are 16 rows tall: the upper ones fill rows 32 to 47, directly under the upper panel's
// last row 31, and the lower ones 54 to 69, directly above the lower panel at 70.
constexpr int kUpperCardsTop = 32;
constexpr int kLowerCardsTop = 54;
constexpr int kMiniWidth = 13;
constexpr int kMiniHeight = 16;
constexpr int kMiniOffset = 2;  // centres the miniature card under its 17-pixel bead

// Lies outside the ranks 0 to 12, so it can share the rank tables.
constexpr int kCardBack = -1;
constexpr int kClubs = 1;
// The ranks over the upper row's columns, left to right; the card back has no wire.
constexpr std::array kUpperRanks = {kCardBack, 5, 4, 3, 2, 1, 0};
constexpr std::array kLowerRanks = {6, 7, 8, 9, 10, 11, 12};

void drawMiniBorder(QImage& image, int x, int y, QRgb face) {
    fillRect(image, x + 1, y + 1, kMiniWidth - 2, kMiniHeight - 2, face);
    frameRect(image, x, y, kMiniWidth, kMiniHeight, kBlack);
    // Painted over the frame in the case's own maroon, which rounds the corners.
    for (const QPoint corner :
         {QPoint(x, y), QPoint(x + kMiniWidth - 1, y), QPoint(x, y + kMiniHeight - 1),
          QPoint(x + kMiniWidth - 1, y + kMiniHeight - 1)}) {
        putPixel(image, corner.x(), corner.y(), kMaroon);
    }
}

void drawMiniBack(QImage& image, int x, int y) {
    drawMiniBorder(image, x, y, kWhite);
    fillRect(image, x + 2, y + 2, kMiniWidth - 4, kMiniHeight - 4, kBlue);
    for (int row = y + 2; row < y + kMiniHeight - 2; ++row) {
        for (int column = x + 2; column < x + kMiniWidth - 2; ++column) {
            // Two sets of diagonals cross here; adding 30, a multiple of 3, doesn't shift the
            // pattern. With the card at x 12, y 32, row 34 starts navy at column 14 (sum 48), blue
            // at 15 and navy at 16 (16 - 34 + 30 = 12).
            if ((column + row) % 3 == 0 || (column - row + 30) % 3 == 0) {
                putPixel(image, column, row, kNavy);
            }
        }
    }
}

void drawMiniClub(QImage& image, int x, int y, int rank) {
    drawMiniBorder(image, x, y, kWhite);
    const Sprite index = glyph(rankIndex(rank));
    const std::array inks = {Ink{'#', kBlack}};
    // The added 1 rounds the left margin up: an index 6 wide gets 4 columns on its left and 3 on
    // its right.
    drawSprite(image, x + (kMiniWidth - spriteWidth(index) + 1) / 2, y + 2, index, inks);
    drawPip(image, x + (kMiniWidth - 5) / 2, y + 3 + kGlyphHeight, kClubs, PipSize::Small);
}

void drawMiniRow(QImage& image, int top, std::span<const int> ranks) {
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const int x = kColumnLefts.at(i) + kMiniOffset;
        if (ranks[i] == kCardBack) {
            drawMiniBack(image, x, top);
        } else {
            drawMiniClub(image, x, top, ranks[i]);
        }
    }
}

void drawPanel(QImage& image, const QRect& panel, bool skipFirstColumn) {
    fillRect(image, panel.x(), panel.y(), panel.width(), panel.height(), kYellow);
    for (std::size_t i = skipFirstColumn ? 1 : 0; i < kColumnLefts.size(); ++i) {
        fillRect(image, kColumnLefts.at(i) + kWireOffset, panel.y(), 1, panel.height(), kBlack);
    }
}

// A gold pinstripe around the case and dark rails beside the panels.
void drawFrame(QImage& image) {
    frameRect(image, 3, 3, kCaseWidth - 6, kCaseHeight - 6, kOlive);
    fillRect(image, kUpperPanel.left() - 1, kUpperPanel.top() - 1, kUpperPanel.width() + 2, 1,
             kBlack);
    fillRect(image, kLowerPanel.left() - 1, kLowerPanel.bottom() + 1, kLowerPanel.width() + 2, 1,
             kBlack);
    for (const QRect& panel : {kUpperPanel, kLowerPanel}) {
        fillRect(image, panel.left() - 1, panel.top() - 1, 1, panel.height() + 2, kBlack);
        // QRect::right() is the last column inside the panel, 135 here, so the rail stands at 136.
        fillRect(image, panel.right() + 1, panel.top() - 1, 1, panel.height() + 2, kBlack);
    }
    // Fills rows 50 and 51, inside the gap from 48 to 53 between the two card rows.
    fillRect(image, 10, 50, kCaseWidth - 20, 2, kOlive);
}

}  // namespace

QImage drawCaseKeeper() {
    QImage image = newCanvas(kCaseWidth, kCaseHeight, kMaroon);
    drawFrame(image);
    drawPanel(image, kUpperPanel, true);
    drawPanel(image, kLowerPanel, false);
    drawMiniRow(image, kUpperCardsTop, kUpperRanks);
    drawMiniRow(image, kLowerCardsTop, kLowerRanks);
    return image;
}

QImage drawHighCard() {
    constexpr int width = 72;
    constexpr int height = 24;
    constexpr std::string_view words = "HIGH CARD";
    QImage image = newCanvas(width, height, kWhite);
    frameRect(image, 1, 1, width - 2, height - 2, kBlack);
    // Written at double height: tall capitals like a saloon poster.
    QImage letters = newCanvas(width, kGlyphHeight, kClear);
    drawWord(letters, (width - wordWidth(words, true)) / 2, 0, words, kBlack, true);
    // Only the height doubles, so the aspect ratio has to be ignored; the fast transformation
    // repeats pixels without blending, which keeps the letters' edges hard.
    stamp(image, 0, (height - 2 * kGlyphHeight) / 2,
          letters.scaled(width, 2 * kGlyphHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return image;
}

}  // namespace dd::art
