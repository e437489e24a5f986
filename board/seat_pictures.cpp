// SPDX-License-Identifier: MIT
// One picture for each seat, each decoded the first time it is shown.

#include "seat_pictures.h"

#include "image_library.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace dd {

SeatPictures::SeatPictures(Decoder decode) : decode_(std::move(decode)) {}

const QPixmap& SeatPictures::of(Seat seat) const {
    if (!tried_[seat]) {
        tried_[seat] = true;
        try {
            pictures_[seat] = decode_(seat);
        } catch (const ResourceError&) {
            pictures_[seat] = QPixmap();
        }
        if (pictures_[seat].isNull()) {
            qWarning("The picture of seat %d cannot be decoded; it is shown empty.", seat);
        }
    }
    return pictures_[seat];
}

int SeatPictures::decoded() const {
    return static_cast<int>(std::count(tried_.begin(), tried_.end(), true));
}

}  // namespace dd
