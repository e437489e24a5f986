// SPDX-License-Identifier: MIT
// The graphics loaded before any window: the empty-spot icon and the card pictures.
#pragma once

#include "image_library.h"
#include "types.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <functional>

namespace dd {

struct SharedGraphics {
    QPixmap emptySpot;                               // NULL
    std::array<QPixmap, kCardCount> cardPictures{};  // CARD0..CARD51, indexed by Card
};

// Loads one picture by resource name; throws ResourceError when it cannot.
using PictureLoader = std::function<QPixmap(const QString& name)>;

// NULL first, then card 0 to 51; throws ResourceError naming the first one missing or empty.
SharedGraphics loadSharedGraphics(const PictureLoader& loadPicture = &ImageLibrary::pixmap);

}  // namespace dd
