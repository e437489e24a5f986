// SPDX-License-Identifier: MIT
// The case keeper's background and the high-card placard.
#pragma once

#include <QImage>

namespace dd::art {

// 144 x 104: maroon frame, two yellow bead panels with their wires, the miniature clubs between.
QImage drawCaseKeeper();

// 72 x 24: HIGH CARD in black capitals on white.
QImage drawHighCard();

}  // namespace dd::art
