// SPDX-License-Identifier: MIT
// The 52 card faces, each decoded the first time it is shown: the first paint shows only the
// thirteen rank cards and the soda, and most evenings never show some of the rest.
#pragma once

#include "types.h"

#include <QPixmap>

#include <array>
#include <functional>

namespace dd {

class CardFaces {
public:
    // Decodes one card's face; throws ResourceError, or gives an empty picture, when it cannot.
    using Decoder = std::function<QPixmap(Card card)>;

    explicit CardFaces(Decoder decode);
    // Faces made at once, as the display tests draw them.
    explicit CardFaces(const std::array<QPixmap, kCardCount>& faces);

    // The card's face, decoded on the first call. A face whose resource was found at start-up
    // but will not decode is shown empty, with a warning, and the game goes on.
    const QPixmap& face(Card card) const;
    // How many faces have been decoded or tried so far.
    int decoded() const;

private:
    Decoder decode_;
    mutable std::array<QPixmap, kCardCount> faces_;
    mutable std::array<bool, kCardCount> tried_{};
};

}  // namespace dd
