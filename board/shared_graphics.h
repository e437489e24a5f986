// SPDX-License-Identifier: MIT
// The graphics loaded before any window: the empty-spot icon and the card pictures.
#pragma once

#include <QPixmap>

#include <array>

#include "types.h"

namespace dd {

struct SharedGraphics {
    QPixmap emptySpot;                               // NULL
    std::array<QPixmap, kCardCount> cardPictures{};  // CARD0..CARD51, indexed by Card
};

// NULL first, then card 0 to 51; throws ResourceError naming the first one missing.
SharedGraphics LoadSharedGraphics();

}  // namespace dd
