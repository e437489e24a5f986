// SPDX-License-Identifier: MIT
// The glyphs of the command buttons, drawn on transparency to sit on a grey push button.
#include "buttons.h"

#include "checks.h"
#include "palette.h"
#include "pips.h"
#include "pixel_canvas.h"

#include <array>
#include <string_view>

namespace dd::art {

namespace {

using std::string_view;

// Builds each button picture by painting flat shapes over one another on a transparent canvas, so
// later calls cover earlier ones. Pulling and placing share one composition in drawBettingGlyph()
// and differ only in the arrow's colour and direction. The arrows are character sprites whose
// letters get their colours in drawArrow().
constexpr int kGlyphSize = 32;

constexpr std::array<string_view, 12> kDownArrow = {
    "..kkkkk..", "..kaaak..", "..kaaak..", "..kaaak..", "..kaaak..", "..kaaak..",
    "kkkaaakkk", "kaaaaaaak", ".kaaaaak.", "..kaaak..", "...kak...", "....k....",
};

constexpr std::array<string_view, 9> kRightArrow = {
    "......k.....", "......kk....", "kkkkkkkak...", "kaaaaaaaak..", "kaaaaaaaaak.",
    "kaaaaaaaak..", "kkkkkkkak...", "......kk....", "......k.....",
};

void drawArrow(QImage& glyph, int x, int y, Sprite arrow, QRgb colour, Turn turn) {
    const std::array inks = {Ink{'k', kBlack}, Ink{'a', colour}};
    drawSprite(glyph, x, y, arrow, inks, turn);
}

// A strip of green felt with a row of small cards on it.
void drawLayout(QImage& glyph) {
    // The two black rectangles overlap as a cross, which leaves the four corner pixels clear and
    // rounds the outline.
    fillRect(glyph, 1, 2, 30, 10, kBlack);
    fillRect(glyph, 2, 1, 28, 12, kBlack);
    fillRect(glyph, 2, 2, 28, 10, kGreen);
    // Five cards, at x 4, 9, 14, 19 and 24: each is 4 wide with a gap of 1, leaving 2 columns of
    // felt at either end.
    for (int x = 4; x < 28; x += 5) {
        fillRect(glyph, x, 4, 4, 6, kWhite);
        putPixel(glyph, x + 1, 5, kRed);
    }
}

QImage drawBettingGlyph(QRgb arrowColour, Turn turn) {
    QImage glyph = newCanvas(kGlyphSize, kGlyphSize, kClear);
    drawLayout(glyph);
    drawArrow(glyph, 3, 15, kDownArrow, arrowColour, turn);
    drawChip(glyph, 16, 16, 14, kRed);
    return glyph;
}

}  // namespace

QImage drawPlayGlyph() {
    QImage glyph = newCanvas(kGlyphSize, kGlyphSize, kClear);
    fillRect(glyph, 1, 5, 17, 23, kSteelDeep);
    fillRect(glyph, 2, 6, 15, 21, kSteel);
    fillRect(glyph, 2, 6, 15, 1, kSteelLight);
    fillRect(glyph, 2, 6, 1, 21, kSteelLight);
    fillRect(glyph, 5, 9, 10, 15, kSteelDeep);
    fillRect(glyph, 6, 10, 8, 13, kWhite);
    drawPip(glyph, 8, 14, 2, PipSize::Small);
    drawArrow(glyph, 19, 12, kRightArrow, kLime, Turn::Upright);
    return glyph;
}

QImage drawPullGlyph() {
    return drawBettingGlyph(kYellow, Turn::Upright);
}

// The down arrow turned half round serves as the up arrow, so there is no second sprite to keep in
// step.
QImage drawPlaceGlyph() {
    return drawBettingGlyph(kLime, Turn::UpsideDown);
}

QImage drawCopperGlyph() {
    QImage glyph = newCanvas(28, 20, kClear);
    fillEllipse(glyph, 1, 5, 26, 14, kBlack);
    fillEllipse(glyph, 2, 6, 24, 12, kSilver);
    for (int x = 4; x < 24; x += 5) {
        fillRect(glyph, x, 13, 2, 4, kWhite);
    }
    // The top disc lies 4 pixels higher than the silver one and is painted after it, so the silver
    // shows only as a rim along the lower side.
    fillEllipse(glyph, 1, 1, 26, 14, kBlack);
    fillEllipse(glyph, 2, 2, 24, 12, kCopperLight);
    fillEllipse(glyph, 3, 3, 22, 10, kCopper);
    frameEllipse(glyph, 6, 4, 16, 8, kCopperDark);
    return glyph;
}

}  // namespace dd::art
