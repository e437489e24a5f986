// SPDX-License-Identifier: MIT
// Compares what the board did in one soak event with what the event had to do.
#pragma once

#include "expectation.h"

#include <string>
#include <vector>

namespace dd::soak {

// What the board shows after the event, read from the real window.
struct Observation {
    TableSnapshot table;
    BoardModel board;  // the mode from the board's flags and cursor, the Edit items' state
    int logLines = 0;
    std::vector<std::string> logTail;  // as many last lines as the expectation names
    std::vector<std::string> prompts;
};

std::vector<std::string> mismatches(const Expectation& expected, const TableSnapshot& before,
                                    const Observation& seen);

}  // namespace dd::soak
