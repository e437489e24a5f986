// SPDX-License-Identifier: MIT
// The suit symbols in the three sizes the cards use.
#include "pips.h"

#include "palette.h"

#include <array>
#include <string_view>

namespace dd::art {

namespace {

using std::string_view;

// Every small pip fills 5 x 5 cells. drawCourtPicture subtracts that 5 to place the turned mark in
// the opposite corner, so another size here would shift it.
constexpr std::array<string_view, 5> kSmallSpade = {"..#..", ".###.", "#####", "#####", "..#.."};
constexpr std::array<string_view, 5> kSmallClub = {".###.", "#####", "##.##", "..#..", ".###."};
constexpr std::array<string_view, 5> kSmallHeart = {".#.#.", "#####", "#####", ".###.", "..#.."};
constexpr std::array<string_view, 5> kSmallDiamond = {"..#..", ".###.", "#####", ".###.", "..#.."};

// The medium pips all share a 7 x 7 box, so one corner position suits any suit.
constexpr std::array<string_view, 7> kMediumSpade = {"...#...", "..###..", ".#####.", "#######",
                                                     "#######", ".#.#.#.", "..###.."};
constexpr std::array<string_view, 7> kMediumClub = {"..###..", ".#####.", "..###..", "##.#.##",
                                                    "#######", "##.#.##", "..###.."};
constexpr std::array<string_view, 7> kMediumHeart = {".##.##.", "#######", "#######", "#######",
                                                     ".#####.", "..###..", "...#..."};
constexpr std::array<string_view, 7> kMediumDiamond = {"...#...", "..###..", ".#####.", "#######",
                                                       ".#####.", "..###..", "...#..."};

// The large pips do not share a box: the spade is 13 x 13, the club and heart are 13 wide and 12
// high, the diamond is 11 wide and 15 high. Code that centres one has to measure the sprite first.
constexpr std::array<string_view, 13> kLargeSpade = {
    "......#......", ".....###.....", "....#####....", "...#######...", "..#########..",
    ".###########.", "#############", "#############", "#############", ".####.#.####.",
    "..##..#..##..", ".....###.....", "...#######..."};
constexpr std::array<string_view, 12> kLargeClub = {
    ".....###.....", "....#####....", "....#####....", "....#####....",
    ".###.###.###.", "#############", "#############", "#####.#.#####",
    ".###..#..###.", "......#......", ".....###.....", "...#######..."};
constexpr std::array<string_view, 12> kLargeHeart = {
    "..###...###..", ".#####.#####.", "#############", "#############",
    "#############", "#############", ".###########.", "..#########..",
    "...#######...", "....#####....", ".....###.....", "......#......"};
constexpr std::array<string_view, 15> kLargeDiamond = {
    ".....#.....", "....###....", "...#####...", "...#####...", "..#######..",
    ".#########.", ".#########.", "###########", ".#########.", ".#########.",
    "..#######..", "...#####...", "...#####...", "....###....", ".....#....."};

struct SuitPips {
    Sprite small;
    Sprite medium;
    Sprite large;
};

const std::array<SuitPips, kSuitCount> kPips = {
    SuitPips{kSmallSpade, kMediumSpade, kLargeSpade},
    SuitPips{kSmallClub, kMediumClub, kLargeClub},
    SuitPips{kSmallHeart, kMediumHeart, kLargeHeart},
    SuitPips{kSmallDiamond, kMediumDiamond, kLargeDiamond},
};

}  // namespace

Sprite pip(int suit, PipSize size) {
    // at() throws std::out_of_range for a suit outside 0..3; a negative one becomes a huge index
    // in the cast and is refused too.
    const SuitPips& pips = kPips.at(static_cast<std::size_t>(suit));
    switch (size) {
        case PipSize::Small:
            return pips.small;
        case PipSize::Medium:
            return pips.medium;
        case PipSize::Large:
            return pips.large;
    }
    // Reached only when size holds a value that is none of the three enumerators.
    return pips.medium;
}

bool isRedSuit(int suit) {
    return suit == 2 || suit == 3;
}

QRgb suitColour(int suit) {
    return isRedSuit(suit) ? kRed : kBlack;
}

// The point (x, y) is the top left corner of the pip's box for both turns, since the half turn
// happens inside the box. Only '#' has an ink, so the '.' cells leave the card as it was.
void drawPip(QImage& image, int x, int y, int suit, PipSize size, Turn turn) {
    const std::array inks = {Ink{'#', suitColour(suit)}};
    drawSprite(image, x, y, pip(suit, size), inks, turn);
}

}  // namespace dd::art
