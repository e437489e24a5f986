// SPDX-License-Identifier: MIT
// The dealing box over the player's card, in four overlapping icons, and the program icon.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace dd::art {

struct BoxPiece {
    QString name;  // "boxnw", "boxne", "boxsw", "boxse"
    QImage image;
};

// The four 32 x 32 pieces, cut from one 49 x 64 box at their offsets on the board, so that they
// compose seamlessly in any stacking order.
std::vector<BoxPiece> drawDealingBox();

// The program icon at 16 or 32 pixels: a card with a check on it.
QImage drawProgramIcon(int size);

}  // namespace dd::art
