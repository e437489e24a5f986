// SPDX-License-Identifier: MIT
// The three board cursors, 32 x 32 on transparency; their hot spots live with the image library.
#include "cursors.h"

#include "checks.h"
#include "palette.h"
#include "pixel_canvas.h"

#include <array>
#include <string_view>

namespace dd::art {

namespace {

constexpr int kCursorSize = 32;
// An odd diameter gives the coin a middle pixel: from 8, seven pixels on is 15. An even one would
// put the centre between two pixels.
constexpr int kCoinDiameter = 15;
constexpr int kCoinCorner = 8;  // a 15-pixel coin from (8, 8) is centred on pixel (15, 15)

constexpr std::array<std::string_view, 19> kHand = {
    ".....kk.........", "....kwwk........", "....kwwk........", "....kwwk........",
    "....kwwk........", "....kwwkkk......", "....kwwkwwkkk...", "....kwwkwwkwwkk.",
    ".kk.kwwkwwkwwkwk", "kwwkkwwwwwwwwkwk", "kwwwkwwwwwwwwwwk", ".kwwwwwwwwwwwwwk",
    "..kwwwwwwwwwwwwk", "..kwwwwwwwwwwwk.", "...kwwwwwwwwwwk.", "....kwwwwwwwwk..",
    "....kwwwwwwwwk..", "....kwwwwwwwwk..", "....kkkkkkkkkk..",
};

}  // namespace

QImage drawCoinCursor() {
    QImage cursor = newCanvas(kCursorSize, kCursorSize, kClear);
    drawChip(cursor, kCoinCorner, kCoinCorner, kCoinDiameter, kSilver);
    return cursor;
}

QImage drawCopperCursor() {
    QImage cursor = newCanvas(kCursorSize, kCursorSize, kClear);
    // Unlike drawChip, drawPenny paints no black outline, so this disc, a pixel larger on every
    // side, must come first; the penny then covers all but its rim.
    fillEllipse(cursor, kCoinCorner - 1, kCoinCorner - 1, kCoinDiameter + 2, kCoinDiameter + 2,
                kBlack);
    drawPenny(cursor, kCoinCorner, kCoinCorner, kCoinDiameter);
    return cursor;
}

QImage drawHandCursor() {
    QImage cursor = newCanvas(kCursorSize, kCursorSize, kClear);
    const std::array inks = {Ink{'k', kBlack}, Ink{'w', kWhite}};
    // The hand's top row has its first inked cell in column 5, so drawing from x = 4 puts it on
    // (9, 0). Shifting the sprite shifts the fingertip.
    drawSprite(cursor, 4, 0, kHand, inks);
    return cursor;
}

}  // namespace dd::art
