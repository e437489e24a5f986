// SPDX-License-Identifier: MIT
// The graphics found before any window: the empty-spot icon and the card faces.
#pragma once

#include "card_faces.h"
#include "image_library.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

namespace dd {

struct SharedGraphics {
    QPixmap emptySpot;                           // NULL
    std::shared_ptr<const CardFaces> cardFaces;  // CARD0..CARD51, indexed by Card
};

// Loads one picture by resource name; throws ResourceError when it cannot.
using PictureLoader = std::function<QPixmap(const QString& name)>;
// Whether a picture's resource is there, without decoding it.
using PictureCheck = std::function<bool(const QString& name)>;

struct PictureSource {
    PictureCheck exists = &ImageLibrary::exists;
    PictureLoader load = &ImageLibrary::pixmap;
};

// NULL decoded, then card 0 to 51 looked for; throws ResourceError naming the first one missing
// (or NULL, empty). The cards' faces are decoded through the same source when first shown.
SharedGraphics loadSharedGraphics(const PictureSource& pictures = {});

}  // namespace dd
