// SPDX-License-Identifier: MIT
// The 52 card faces: border, corner indices and the pips in their classic places.
#include "cards.h"

#include "palette.h"
#include "pips.h"
#include "pixel_canvas.h"
#include "pixel_font.h"

#include <array>
#include <vector>

namespace dd::art {

namespace {

// Turns a card number into a finished face. drawCard() splits the number into rank and suit,
// paints the blank card, puts the index and a small pip in two opposite corners, and then fills
// the middle by rank: one large pip, a table of pip places or a court picture. The blank has to
// come first, because its white fill would cover the rest.
constexpr int kRanks = 13;
// Side of a medium pip; the mirrored columns and rows subtract it to get a left or top edge.
constexpr int kPipSize = 7;

// Left edges of the pip columns and tops of the pip rows, upright half of the card.
enum Column { kLeft = 8, kCentre = 14, kRight = kCardWidth - kLeft - kPipSize };
// Rows below the middle are mirrored from those above: kThird at 16 gives kTwoThirds at 52 - 16 -
// 7 = 29, which leaves 16 rows under that pip as well. Change an upper row and its partner
// follows.
enum Row {
    kTop = 3,
    kSixth = 10,
    kQuarter = 12,
    kThird = 16,
    kMiddle = 22,
    kTwoThirds = kCardHeight - kThird - kPipSize,
    kThreeQuarters = kCardHeight - kQuarter - kPipSize,
    kFiveSixths = kCardHeight - kSixth - kPipSize,
    kBottom = kCardHeight - kTop - kPipSize,
};

struct PipPlace {
    int x;
    int y;
};

using Layout = std::vector<PipPlace>;

// The pips of the Deuce to the Ten; pips below the middle row are drawn upside down.
const std::array<Layout, 9> kLayouts = {
    Layout{{kCentre, kTop}, {kCentre, kBottom}},
    Layout{{kCentre, kTop}, {kCentre, kMiddle}, {kCentre, kBottom}},
    Layout{{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}},
    Layout{{kLeft, kTop}, {kRight, kTop}, {kCentre, kMiddle}, {kLeft, kBottom}, {kRight, kBottom}},
    Layout{{kLeft, kTop},
           {kRight, kTop},
           {kLeft, kMiddle},
           {kRight, kMiddle},
           {kLeft, kBottom},
           {kRight, kBottom}},
    Layout{{kLeft, kTop},
           {kRight, kTop},
           {kCentre, kQuarter},
           {kLeft, kMiddle},
           {kRight, kMiddle},
           {kLeft, kBottom},
           {kRight, kBottom}},
    Layout{{kLeft, kTop},
           {kRight, kTop},
           {kCentre, kQuarter},
           {kLeft, kMiddle},
           {kRight, kMiddle},
           {kCentre, kThreeQuarters},
           {kLeft, kBottom},
           {kRight, kBottom}},
    Layout{{kLeft, kTop},
           {kRight, kTop},
           {kLeft, kThird},
           {kRight, kThird},
           {kCentre, kMiddle},
           {kLeft, kTwoThirds},
           {kRight, kTwoThirds},
           {kLeft, kBottom},
           {kRight, kBottom}},
    Layout{{kLeft, kTop},
           {kRight, kTop},
           {kCentre, kSixth},
           {kLeft, kThird},
           {kRight, kThird},
           {kLeft, kTwoThirds},
           {kRight, kTwoThirds},
           {kCentre, kFiveSixths},
           {kLeft, kBottom},
           {kRight, kBottom}},
};

// White face, thin black border, corners rounded by one pixel.
void drawBlank(QImage& card) {
    fillRect(card, 1, 1, kCardWidth - 2, kCardHeight - 2, kWhite);
    fillRect(card, 2, 0, kCardWidth - 4, 1, kBlack);
    fillRect(card, 2, kCardHeight - 1, kCardWidth - 4, 1, kBlack);
    fillRect(card, 0, 2, 1, kCardHeight - 4, kBlack);
    fillRect(card, kCardWidth - 1, 2, 1, kCardHeight - 4, kBlack);
    // These pixels lie on the white face and join the shortened edges diagonally; the three pixels
    // outside each of them stay transparent.
    for (const PipPlace corner :
         {PipPlace{1, 1}, PipPlace{kCardWidth - 2, 1}, PipPlace{1, kCardHeight - 2},
          PipPlace{kCardWidth - 2, kCardHeight - 2}}) {
        putPixel(card, corner.x, corner.y, kBlack);
    }
}

// Draws a sprite at (x, y) and the same sprite turned half round at the opposite corner.
void drawTwice(QImage& card, int x, int y, Sprite sprite, QRgb colour) {
    const std::array inks = {Ink{'#', colour}};
    drawSprite(card, x, y, sprite, inks);
    // The turned copy keeps the same distance from the far edges: a sprite 5 wide at x 2 goes to
    // 36 - 2 - 5 = 29, leaving columns 34 and 35 free.
    const int oppositeX = kCardWidth - x - spriteWidth(sprite);
    const int oppositeY = kCardHeight - y - static_cast<int>(sprite.size());
    drawSprite(card, oppositeX, oppositeY, sprite, inks, Turn::UpsideDown);
}

void drawIndices(QImage& card, int rank, int suit) {
    const Sprite index = glyph(rankIndex(rank));
    // An index wider than 5 pixels starts one column nearer the edge.
    const int indexX = spriteWidth(index) > 5 ? 1 : 2;
    drawTwice(card, indexX, 2, index, suitColour(suit));
    drawTwice(card, 2, 3 + kGlyphHeight, pip(suit, PipSize::Small), suitColour(suit));
}

void drawAce(QImage& card, int suit) {
    const Sprite large = pip(suit, PipSize::Large);
    const int x = (kCardWidth - spriteWidth(large)) / 2;
    const int y = (kCardHeight - static_cast<int>(large.size())) / 2;
    drawPip(card, x, y, suit, PipSize::Large);
}

void drawPips(QImage& card, int rank, int suit) {
    // Only ranks 1 to 9 have a layout: the Deuce reads entry 0, the Ten entry 8. Rank 0 would wrap
    // to a huge index and make at() throw, so the Ace must be handled before this.
    for (const PipPlace place : kLayouts.at(static_cast<std::size_t>(rank - 1))) {
        // Strictly below the middle, so pips on the middle row itself stay upright.
        const Turn turn = place.y > kMiddle ? Turn::UpsideDown : Turn::Upright;
        drawPip(card, place.x, place.y, suit, PipSize::Medium, turn);
    }
}

}  // namespace

QImage drawCard(int card) {
    // Card 25, for example, gives rank 12 and suit 1, the King of clubs.
    const int rank = card % kRanks;
    const int suit = card / kRanks;
    QImage image = newCanvas(kCardWidth, kCardHeight, kClear);
    drawBlank(image);
    drawIndices(image, rank, suit);
    if (rank == 0) {
        drawAce(image, suit);
    } else if (rank >= 10) {
        drawCourtPicture(image, rank, suit);
    } else {
        drawPips(image, rank, suit);
    }
    return image;
}

}  // namespace dd::art
