// SPDX-License-Identifier: MIT
// One picture for each seat, each decoded the first time it is shown: the copper icons appear
// only on a coppered bet, which the first paint never shows.
#pragma once

#include "types.h"

#include <QPixmap>

#include <array>
#include <functional>

namespace dd {

class SeatPictures {
public:
    // Decodes one seat's picture; throws ResourceError, or gives an empty picture, when it cannot.
    using Decoder = std::function<QPixmap(Seat seat)>;

    explicit SeatPictures(Decoder decode);

    // The seat's picture, decoded on the first call. One whose resource was found at start-up
    // but will not decode is shown empty, with a warning, and the game goes on.
    const QPixmap& of(Seat seat) const;
    // How many pictures have been decoded or tried so far.
    int decoded() const;

private:
    Decoder decode_;
    mutable std::array<QPixmap, kSeatCount> pictures_;
    mutable std::array<bool, kSeatCount> tried_{};
};

}  // namespace dd
