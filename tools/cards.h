// SPDX-License-Identifier: MIT
// The 52 card faces, 36 x 52, and the picture inside the court cards' frames.
#pragma once

#include <QImage>

namespace dd::art {

inline constexpr int kCardWidth = 36;
inline constexpr int kCardHeight = 52;

// Card n shows rank n % 13 (0 Ace .. 12 King) in suit n / 13; corners outside the rounded
// border are transparent.
QImage drawCard(int card);

// Draws the Jack (10), Queen (11) or King (12) of a suit into the frame of a court card.
void drawCourtPicture(QImage& card, int rank, int suit);

}  // namespace dd::art
