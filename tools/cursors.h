// SPDX-License-Identifier: MIT
// The three board cursors, 32 x 32 on transparency; their hot spots live with the image library.
#pragma once

#include <QImage>

namespace dd::art {

// Placing: a check, centred on (15, 15).
QImage drawCoinCursor();
// Copper armed: a copper penny, centred on (15, 15).
QImage drawCopperCursor();
// Pulling: a pointing hand, the finger's tip at (9, 0).
QImage drawHandCursor();

}  // namespace dd::art
