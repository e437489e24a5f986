// SPDX-License-Identifier: MIT
// The graphics loaded before any window: the empty-spot icon and the card pictures.

#include "shared_graphics.h"

namespace dd {
namespace {

// A loader that hands back an empty picture has failed as surely as one that throws.
QPixmap loadOrThrow(const PictureLoader& loadPicture, const QString& name) {
    QPixmap picture = loadPicture(name);
    if (picture.isNull()) {
        throw ResourceError(name);
    }
    return picture;
}

}  // namespace

SharedGraphics loadSharedGraphics(const PictureLoader& loadPicture) {
    SharedGraphics graphics;
    graphics.emptySpot = loadOrThrow(loadPicture, QStringLiteral("null"));
    for (int card = 0; card < kCardCount; ++card) {
        graphics.cardPictures[card] = loadOrThrow(loadPicture, QStringLiteral("card%1").arg(card));
    }
    return graphics;
}

}  // namespace dd
