// SPDX-License-Identifier: MIT
// The one settings record. The table keeps it; only its operations change it.
#pragma once

#include "house_rules.h"
#include "types.h"

#include <array>
#include <cstdint>

namespace dd {

// The standard bet's range, for the options dialog and the settings file alike.
inline constexpr int kMinStandardBet = 1;
inline constexpr int kMaxStandardBet = 100;

struct GameSettings {
    bool hints = true;
    bool labels = true;
    std::int16_t gameCount = 1;
    std::array<bool, kSeatCount> seatOccupied = {true, false, false, false, false, false, false};
    BetMode betMode = BetMode::Collect;
    std::int8_t standardBet = 2;
    // Kept in a section of the settings file of their own.
    HouseRules houseRules;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

}  // namespace dd
