// SPDX-License-Identifier: MIT
// The house rules a faro bank may set beside the bet mode: what a cat-hop pays, the limits on a
// spot and whether a seat may bet on credit.
#pragma once

#include <cstdint>

namespace dd {

// What a right call of a cat-hop wins per check staked.
enum class CatHopPayout : std::uint8_t { TwoToOne = 0, OneToOne = 1 };

struct HouseRules {
    CatHopPayout catHopPayout = CatHopPayout::TwoToOne;
    // With limits on, no placement takes a seat's bet on a spot past the plain limit, and no
    // bet left to ride under Parlee stands above the running limit.
    bool limits = false;
    std::int32_t plainLimit = 25;
    // No seat places more than its checks in hand.
    bool noCredit = false;
    friend bool operator==(const HouseRules&, const HouseRules&) = default;
};

// The running limit is four times the plain one, as the old banks kept it.
inline constexpr std::int32_t kRunningLimitFactor = 4;
inline constexpr std::int32_t kMinPlainLimit = 1;
// Four times this still lies within the amounts settlement works on (up to 9999).
inline constexpr std::int32_t kMaxPlainLimit = 2499;

constexpr std::int32_t runningLimit(const HouseRules& rules) {
    return rules.plainLimit * kRunningLimitFactor;
}

}  // namespace dd
