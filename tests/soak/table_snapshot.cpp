// SPDX-License-Identifier: MIT
// A copy of everything the engine and the settings hold, taken around each soak event.

#include "table_snapshot.h"

namespace dd::soak {

// Copies a table and its settings into one value, then answers sums and label text from that copy.
// For a purse of 100 and entries 5 and -3, worth gives 102, presentBets 5 and ledgerEntries 2.
TableSnapshot snapshotOf(const Table& table, const GameSettings& settings) {
    TableSnapshot snapshot{table.state(), table.ledger(), table.purses(), {}, settings};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        snapshot.checksLabels[seat] = table.ChecksLabel(seat);
    }
    return snapshot;
}

std::int64_t worth(const TableSnapshot& table, Seat seat) {
    std::int64_t worth = table.purses[seat].Checks;
    for (std::int32_t bet : table.ledger.Bets[seat]) {
        worth += bet;
    }
    return worth;
}

std::int64_t presentBets(const TableSnapshot& table, Seat seat) {
    std::int64_t sum = 0;
    for (std::int32_t bet : table.ledger.Bets[seat]) {
        sum += bet > 0 ? bet : 0;
    }
    return sum;
}

std::int64_t ledgerEntries(const TableSnapshot& table, Seat seat) {
    // Taking the purse back out leaves the signed sum of the entries.
    return worth(table, seat) - table.purses[seat].Checks;
}

std::string checksText(std::int32_t checks, bool full) {
    constexpr std::int32_t kLabelModulus = 1000;
    // The remainder is not padded: 12005 gives "5", not "005".
    return std::to_string(full ? checks : checks % kLabelModulus);
}

}  // namespace dd::soak
