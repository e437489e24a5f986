// SPDX-License-Identifier: MIT
// A uniform draw from a Mersenne Twister that every standard library computes alike, unlike
// std::uniform_int_distribution, whose algorithm is unspecified: the same seed gives the same
// deck, and the same run of any other seeded draw, on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace dd {

// Uniform in 0..bound-1 (bound at least 1), by rejection.
std::uint32_t drawBelow(std::mt19937& generator, std::uint32_t bound);

}  // namespace dd
