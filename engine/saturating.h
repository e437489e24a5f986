// SPDX-License-Identifier: MIT
// Amount arithmetic: done in 64 bits and clamped to the signed 32-bit range, never wrapped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dd {

constexpr std::int32_t saturate(std::int64_t amount) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t saturatingAdd(std::int32_t amount, std::int64_t delta) {
    return saturate(std::int64_t{amount} + delta);
}

}  // namespace dd
