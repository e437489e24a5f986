// SPDX-License-Identifier: MIT
// The suit symbols in the three sizes the cards use.
#pragma once

#include "pixel_canvas.h"

namespace dd::art {

// Suits in card order: 0 spades, 1 clubs, 2 hearts, 3 diamonds.
inline constexpr int kSuitCount = 4;

// Small marks the indices, medium the pips of the number cards, large the aces.
enum class PipSize { Small, Medium, Large };

Sprite pip(int suit, PipSize size);
QRgb suitColour(int suit);
bool isRedSuit(int suit);

void drawPip(QImage& image, int x, int y, int suit, PipSize size, Turn turn = Turn::Upright);

}  // namespace dd::art
