// SPDX-License-Identifier: MIT
// What a concurrent saver writes in each round, shared by the saver and its test.
#pragma once

#include "table.h"

#include <string>

namespace dd::test {

// Every seat of one save gets the same purse, which names the copy and the round.
inline SeatPurse roundPurse(int copy, int round) {
    return {copy * 100000 + round, -(copy * 100000 + round)};
}

inline std::string copySection(int copy) {
    return "Copy" + std::to_string(copy);
}

inline std::string roundKey(int round) {
    return "round" + std::to_string(round);
}

}  // namespace dd::test
