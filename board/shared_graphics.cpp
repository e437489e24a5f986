// SPDX-License-Identifier: MIT
// The graphics found before any window: the empty-spot icon and the card faces.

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

QString cardName(Card card) {
    return QStringLiteral("card%1").arg(static_cast<int>(card));
}

}  // namespace

SharedGraphics loadSharedGraphics(const PictureSource& pictures) {
    SharedGraphics graphics;
    graphics.emptySpot = loadOrThrow(pictures.load, QStringLiteral("null"));
    // Finding a resource costs a lookup in the program's own table; decoding it, a PNG's
    // inflating. So every card is looked for now, and decoded when first shown.
    for (Card card = 0; card < kCardCount; ++card) {
        if (!pictures.exists(cardName(card))) {
            throw ResourceError(cardName(card));
        }
    }
    graphics.cardFaces = std::make_shared<const CardFaces>(
        [load = pictures.load](Card card) { return load(cardName(card)); });
    return graphics;
}

}  // namespace dd
