// SPDX-License-Identifier: MIT
// The graphics loaded before any window: the empty-spot icon and the card pictures.

#include "shared_graphics.h"

namespace dd {
namespace {

// A loader that hands back an empty picture has failed as surely as one that throws.
QPixmap LoadOrThrow(const PictureLoader& loadPicture, const QString& name) {
    QPixmap picture = loadPicture(name);
    if (picture.isNull()) {
        throw ResourceError(name);
    }
    return picture;
}

}  // namespace

SharedGraphics LoadSharedGraphics(const PictureLoader& loadPicture) {
    SharedGraphics graphics;
    graphics.emptySpot = LoadOrThrow(loadPicture, QStringLiteral("null"));
    for (int card = 0; card < kCardCount; ++card) {
        graphics.cardPictures[card] = LoadOrThrow(loadPicture, QStringLiteral("card%1").arg(card));
    }
    return graphics;
}

}  // namespace dd
