// SPDX-License-Identifier: MIT
// The one settings record, filled by the settings store and read by the table.
#pragma once

#include "types.h"

#include <array>
#include <cstdint>

namespace dd {

struct GameSettings {
    bool hints = true;
    bool labels = true;
    std::int16_t gameCount = 1;
    std::array<bool, kSeatCount> seatOccupied = {true, false, false, false, false, false, false};
    BetMode betMode = BetMode::Collect;
    std::int8_t standardBet = 2;
};

}  // namespace dd
