// SPDX-License-Identifier: MIT
// What a screen reader says after a command: a short sentence of what changed on the table,
// apart from the log, and the answers of the status and case keeper keys.
#pragma once

#include "game_settings.h"
#include "table.h"
#include "types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace dd {

// The table as a player hears it, taken after every command and compared with the one before.
struct TableSnapshot {
    TableState state;
    BetsLedger ledger;
    std::array<std::int32_t, kSeatCount> checks{};
    std::array<std::int32_t, kSeatCount> worth{};
    std::array<bool, kSeatCount> seated{};
    BetMode betMode = BetMode::Collect;
    bool copperMode = false;
};

TableSnapshot snapshotOf(const Table& table, const GameSettings& settings, bool copperMode);

// What the command acted on, told even when it changed nothing: the spot of a spot command (a
// pull where nothing lies), the modes for the copper and pull commands.
struct Touched {
    std::optional<SpotIndex> spot;
    bool modes = false;
};

// One announcement of what changed from `before` to `after`; empty when nothing a player
// needs to hear did.
QString describeChange(const TableSnapshot& before, const TableSnapshot& after,
                       const Touched& touched = {});

// The status key's answer: the current seat, its checks in hand and on the layout, the modes,
// the bet mode and the cards still in the box.
QString describeStatus(const TableSnapshot& table);

// The case keeper key's answer: how many cards of each rank are still to come.
QString describeCaseKeeper(const RankCounts& counts);

}  // namespace dd
