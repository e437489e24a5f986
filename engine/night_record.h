// SPDX-License-Identifier: MIT
// Each seat's evening since start-up: its worth after every turn it sat through, and totals.
#pragma once

#include "types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dd {

class Table;

struct WorthPoint {
    std::int64_t turn;  // turns played since start-up, counting this one
    std::int32_t worth;
};

struct SeatNight {
    std::int64_t turnsSettled = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t lostToSplits = 0;
    // The largest gain and loss of worth in one turn; meaningful once a turn is settled.
    std::int64_t bestTurn = 0;
    std::int64_t worstTurn = 0;
    // The seat's worth after every turn it sat through, up to kMostWorthPoints turns; a longer
    // evening keeps every worthStride-th of them (the first among them) and always the latest,
    // so that an evening of any length keeps a few thousand points a seat.
    std::vector<WorthPoint> worth;
    std::int64_t worthStride = 1;
};

inline constexpr std::size_t kMostWorthPoints = 4096;

class NightRecord {
public:
    // After a turn was played: every seated seat's tally and worth.
    void recordTurn(const Table& table);
    // After any change of the table: records the turn when one was played since the last call.
    void follow(const Table& table);

    std::int64_t turnsPlayed() const { return turnsPlayed_; }
    const SeatNight& seat(Seat seat) const { return seats_.at(seat); }

private:
    static void keepWorth(SeatNight& night, WorthPoint point);

    std::int64_t turnsPlayed_ = 0;
    std::array<SeatNight, kSeatCount> seats_{};
};

}  // namespace dd
