// SPDX-License-Identifier: MIT
// The colour of each seat's checks, for the dialogs and windows that show seats.
#pragma once

#include "dialog_look.h"
#include "types.h"

#include <QColor>

#include <array>

namespace dd {

inline constexpr std::array<QColor, kSeatCount> kSeatColours = {
    kSilver, kYellow, QColor{255, 0, 255}, QColor{255, 0, 0}, kAqua, kLime, QColor{0, 0, 255}};

inline QColor SeatColour(Seat seat) {
    return kSeatColours.at(seat);
}

}  // namespace dd
