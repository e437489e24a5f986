// SPDX-License-Identifier: MIT
// Draws the soak run's user events from a seeded generator, as a restless table of players would.
#pragma once

#include "soak_event.h"
#include "table_snapshot.h"

#include <cstdint>
#include <random>

namespace dd::soak {

class EventSource {
public:
    explicit EventSource(std::uint32_t seed) : random_(seed) {}

    // An event that the board as it stands can receive: stacks and buttons that are shown.
    SoakEvent next(const TableSnapshot& table);

private:
    int uniform(int low, int high);
    bool chance(int percent);
    EventKind nextKind();
    SpotIndex nextSpot(const TableSnapshot& table, SpotIndex count);
    Seat nextSeatedSeat(const TableSnapshot& table);
    void chooseKey(SoakEvent& event, const TableSnapshot& table);
    OptionsChoice nextOptions(const TableSnapshot& table);

    std::mt19937 random_;
};

}  // namespace dd::soak
