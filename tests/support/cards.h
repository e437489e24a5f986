// SPDX-License-Identifier: MIT
// Ranks and cards by name, for tests that put chosen cards in the box.
#pragma once

#include "types.h"

namespace dd::test {

enum : Rank { Ace, Deuce, Trey, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

// Cards by suit: spades 0..12, clubs 13..25, hearts 26..38, diamonds 39..51.
constexpr Card spades(Rank rank) {
    return static_cast<Card>(rank);
}
constexpr Card hearts(Rank rank) {
    return static_cast<Card>(26 + rank);
}
constexpr Card diamonds(Rank rank) {
    return static_cast<Card>(39 + rank);
}

}  // namespace dd::test
