// SPDX-License-Identifier: MIT
// What one soak event must do to the table and the board, worked out from the state before it.
#pragma once

#include "betting_mode_model.h"
#include "soak_event.h"
#include "table_snapshot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dd::soak {

// What the board shows beyond the engine's records.
struct BoardModel {
    BettingMode mode;
    bool pullItemsEnabled = false;
    std::array<bool, kSeatCount>
        labelShowsFull{};  // the stack label's number is not cut to 3 digits
};

struct Expectation {
    TableSnapshot table;
    BoardModel board;
    bool freshDeal = false;  // a new shuffle: only the position and counts are known
    std::array<bool, kSeatCount> settled{};  // a turn settled the seat: its present bets and checks
                                             // are not worked out here
    std::array<std::optional<std::int64_t>, kSeatCount> worth;
    std::optional<std::vector<std::string>> prompts;  // every message box, in order
    std::optional<int> logLines;
    std::vector<std::string> logTail;  // the log's last lines, oldest first
};

Expectation predict(const TableSnapshot& before, const BoardModel& board, int logLinesBefore,
                    const SoakEvent& event);

}  // namespace dd::soak
