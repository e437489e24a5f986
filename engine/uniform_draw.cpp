// SPDX-License-Identifier: MIT
// A uniform draw from a Mersenne Twister that every standard library computes alike.
#include "uniform_draw.h"

#include <limits>

namespace dd {

std::uint32_t drawBelow(std::mt19937& generator, std::uint32_t bound) {
    const std::uint64_t range = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const std::uint64_t limit = range - range % bound;
    std::uint64_t value = generator();
    while (value >= limit) {
        value = generator();
    }
    return static_cast<std::uint32_t>(value % bound);
}

}  // namespace dd
