// SPDX-License-Identifier: MIT
// The seats' checks, the coppered bets, the empty spot and the chip shapes they are made of.
#pragma once

#include <QImage>

namespace dd::art {

// A chip seen from above in the bounding square (x, y, diameter): black outline, the colour,
// light edge spots round the rim and a light inlay in the middle.
void drawChip(QImage& image, int x, int y, int diameter, QRgb colour);

// A copper penny in the bounding square: dark rim, bright edge, copper face.
void drawPenny(QImage& image, int x, int y, int diameter);

// 32 x 32: a short stack of the seat's checks; the band y 8..21 is light for black text.
QImage drawCheck(int seat);

// 32 x 32: the seat's check with a copper penny on top; the band y 8..21 is dark for white text.
QImage drawCopper(int seat);

// 32 x 32: the empty spot, a faint ring on the felt.
QImage drawEmptySpot();

}  // namespace dd::art
