// SPDX-License-Identifier: MIT
// The 52 card faces, each decoded the first time it is shown.

#include "card_faces.h"

#include "image_library.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace dd {

CardFaces::CardFaces(Decoder decode) : decode_(std::move(decode)) {}

CardFaces::CardFaces(const std::array<QPixmap, kCardCount>& faces) : faces_(faces) {
    // With every card marked as tried, face() never reaches decode_, which is empty here and would
    // throw if called.
    tried_.fill(true);
}

const QPixmap& CardFaces::face(Card card) const {
    if (!tried_[card]) {
        // Set before decoding, so a failed card is neither decoded nor warned about again.
        tried_[card] = true;
        try {
            faces_[card] = decode_(card);
        } catch (const ResourceError&) {
            faces_[card] = QPixmap();
        }
        // Catches both kinds of failure: a thrown ResourceError and an empty picture returned by
        // the decoder.
        if (faces_[card].isNull()) {
            qWarning("The picture of card %d cannot be decoded; it is shown empty.", card);
        }
    }
    return faces_[card];
}

int CardFaces::decoded() const {
    return static_cast<int>(std::count(tried_.begin(), tried_.end(), true));
}

}  // namespace dd
