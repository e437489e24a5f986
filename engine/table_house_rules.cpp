// SPDX-License-Identifier: MIT
// The placements the house rules refuse.

#include "table.h"

#include <algorithm>

namespace dd {

PlacementCheck Table::CheckPlacement(Seat seat, SpotIndex spot, std::int32_t amount) const {
    const HouseRules& rules = settings_.houseRules;
    // A seat short of the standard bet places what it has; with nothing in hand, or a debt,
    // there is nothing of its own to place.
    if (rules.noCredit && purses_.at(seat).Checks <= 0) {
        return PlacementCheck::NoCredit;
    }
    const std::int64_t standing = std::max(ledger_.Bets.at(seat).at(spot), 0);
    if (rules.limits && standing + amount > rules.plainLimit) {
        return PlacementCheck::OverLimit;
    }
    return PlacementCheck::Allowed;
}

}  // namespace dd
