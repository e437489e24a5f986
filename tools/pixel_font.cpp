// SPDX-License-Identifier: MIT
// A small 7-pixel-high bitmap font, so the generated texts are crisp and the same on every machine.
#include "pixel_font.h"

#include <array>
#include <stdexcept>
#include <string>

namespace dd::art {

namespace {

using GlyphRows = std::array<std::string_view, kGlyphHeight>;

// Rows run from top to bottom, and '#' is the only character drawWord gives an ink, so '.' leaves
// the canvas as it is. The key is a string, not a single character, because "10" needs two.
struct Glyph {
    std::string_view key;
    GlyphRows rows;
};

constexpr int kBlankWidth = 3;

// "10" is one narrow glyph so that it fits the card's index column.
constexpr std::array kGlyphs = {
    Glyph{"A", {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    Glyph{"2", {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"}},
    Glyph{"3", {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    Glyph{"4", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    Glyph{"5", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    Glyph{"6", {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    Glyph{"7", {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    Glyph{"8", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    Glyph{"9", {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    Glyph{"10", {".#..#.", "##.#.#", ".#.#.#", ".#.#.#", ".#.#.#", ".#.#.#", ".#..#."}},
    Glyph{"J", {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    Glyph{"Q", {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    Glyph{"K", {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    Glyph{"C", {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    Glyph{"D", {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    Glyph{"G", {".###.", "#...#", "#....", "#..##", "#...#", "#...#", ".####"}},
    Glyph{"H", {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    Glyph{"I", {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{"R", {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
};

constexpr std::array<std::string_view, 13> kRankIndices = {"A", "2", "3",  "4", "5", "6", "7",
                                                           "8", "9", "10", "J", "Q", "K"};

}  // namespace

Sprite glyph(std::string_view key) {
    // The loop must go by reference: the returned Sprite is only a view of the rows, and it stays
    // valid because kGlyphs lives as long as the program. A copied candidate would leave it
    // dangling.
    for (const Glyph& candidate : kGlyphs) {
        if (candidate.key == key) {
            return candidate.rows;
        }
    }
    throw std::logic_error("the pixel font has no glyph " + std::string(key));
}

std::string_view rankIndex(int rank) {
    // at() throws std::out_of_range for a rank past 12, and for a negative one too, since the cast
    // turns it into a huge index. Rank 9 gives "10".
    return kRankIndices.at(static_cast<std::size_t>(rank));
}

// Adds up the same advances as drawWord, so the two must change together. Looking letters up one
// at a time means "10" cannot be part of a word: glyph("1") throws.
int wordWidth(std::string_view word, bool bold) {
    int width = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int advance =
            word[i] == ' ' ? kBlankWidth : spriteWidth(glyph(word.substr(i, 1))) + (bold ? 2 : 1);
        width += advance;
    }
    // The last letter's gap is not part of the word. Two letters 5 wide take 6 + 6 - 1 = 11 plain,
    // or 7 + 7 - 1 = 13 in bold. An empty word gives -1.
    return width - 1;
}

void drawWord(QImage& image, int x, int y, std::string_view word, QRgb colour, bool bold) {
    const std::array inks = {Ink{'#', colour}};
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == ' ') {
            x += kBlankWidth;
            continue;
        }
        const Sprite letter = glyph(word.substr(i, 1));
        drawSprite(image, x, y, letter, inks);
        if (bold) {
            // The second strike lies one pixel to the right and only adds ink, which is why a bold
            // letter advances by one column more.
            drawSprite(image, x + 1, y, letter, inks);
        }
        x += spriteWidth(letter) + (bold ? 2 : 1);
    }
}

}  // namespace dd::art
