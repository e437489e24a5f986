// SPDX-License-Identifier: MIT
// A copy of everything the engine and the settings hold, taken around each soak event.
#pragma once

#include "game_settings.h"
#include "table.h"

#include <array>
#include <cstdint>
#include <string>

namespace dd::soak {

struct TableSnapshot {
    TableState state;
    BetsLedger ledger;
    std::array<SeatPurse, kSeatCount> purses;
    std::array<std::string, kSeatCount> checksLabels;
    GameSettings settings;
};

TableSnapshot snapshotOf(const Table& table, const GameSettings& settings);

// Checks in hand plus every ledger entry, whatever its sign, without any 32-bit limit.
std::int64_t worth(const TableSnapshot& table, Seat seat);
// The entries greater than zero, as SumOfBets adds them.
std::int64_t presentBets(const TableSnapshot& table, Seat seat);
// Every entry, whatever its sign, as ReturnAllBets pays them back.
std::int64_t ledgerEntries(const TableSnapshot& table, Seat seat);

// The stack label's text: the full number after a load or a new game, else modulo 1000.
std::string checksText(std::int32_t checks, bool full);

}  // namespace dd::soak
