// SPDX-License-Identifier: MIT
// A small 7-pixel-high bitmap font, so the generated texts are crisp and the same on every machine.
#pragma once

#include "pixel_canvas.h"

#include <string_view>

namespace dd::art {

inline constexpr int kGlyphHeight = 7;

// The glyph of a card index ("A", "2" .. "10", "J", "Q", "K") or of a capital letter;
// throws std::logic_error for a glyph the font does not have.
Sprite glyph(std::string_view key);

// The index text of a rank 0 (Ace) .. 12 (King).
std::string_view rankIndex(int rank);

// Width of a word of capitals and blanks written with drawWord.
int wordWidth(std::string_view word, bool bold);

// Writes capitals and blanks from the top left corner (x, y); bold doubles every stroke sideways.
void drawWord(QImage& image, int x, int y, std::string_view word, QRgb colour, bool bold);

}  // namespace dd::art
