// SPDX-License-Identifier: MIT
// Lays a position out on a table directly, for tests and benchmarks: ledger entries of any sign,
// purses, settings, a stacked deck or a deal half played, which play alone would reach slowly or
// never. The program changes a table only through its operations; this is the one other way in.
#pragma once

#include "table.h"
#include "types.h"

namespace dd {

class TableSetUp {
public:
    explicit TableSetUp(Table& table) : table_(table) {}

    TableState& state() { return table_.state_; }
    BetsLedger& ledger() { return table_.ledger_; }
    SeatPurse& purse(Seat seat) { return table_.purses_.at(seat); }
    GameSettings& settings() { return table_.settings_; }

private:
    Table& table_;
};

}  // namespace dd
