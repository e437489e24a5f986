// SPDX-License-Identifier: MIT
// The graphics loaded before any window: the empty-spot icon and the card pictures.

#include "shared_graphics.h"

#include "image_library.h"

namespace dd {

SharedGraphics LoadSharedGraphics() {
    SharedGraphics graphics;
    graphics.emptySpot = ImageLibrary::pixmap(QStringLiteral("null"));
    for (int card = 0; card < kCardCount; ++card) {
        graphics.cardPictures[card] = ImageLibrary::pixmap(QStringLiteral("card%1").arg(card));
    }
    return graphics;
}

}  // namespace dd
