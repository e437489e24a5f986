// SPDX-License-Identifier: MIT
// The colour of each seat's checks, for the dialogs and windows that show seats.
#pragma once

#include "types.h"
#include "vga_palette.h"

#include <QColor>

#include <array>

namespace dd {

static_assert(palette::kSeatColours.size() == kSeatCount);

inline QColor seatColour(Seat seat) {
    return palette::colour(palette::kSeatColours.at(seat));
}

}  // namespace dd
