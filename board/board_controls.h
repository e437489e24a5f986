// SPDX-License-Identifier: MIT
// The board's clickable controls that screen readers work as buttons: spots and seat stacks.
#pragma once

#include "click_image.h"
#include "types.h"

#include <cstdint>

namespace dd {

class Table;

// A spot's coin image: its one control for the mouse, the keyboard and screen readers. Its
// accessible description tells the bets on it.
class SpotCoin : public ClickImage {
    Q_OBJECT
public:
    SpotCoin(SpotIndex spot, QWidget* parent);
    SpotIndex spot() const { return spot_; }

private:
    SpotIndex spot_;
};

// A seat's stack image, read from the table: the seat's checks and whether it is current.
class SeatStack : public ClickImage {
    Q_OBJECT
public:
    SeatStack(Seat seat, const Table& table, QWidget* parent);
    Seat seat() const { return seat_; }
    bool isCurrent() const;

private:
    Seat seat_;
    const Table& table_;
};

// Screen readers see the board's controls through the interfaces this installs; installing
// again does nothing.
void installBoardAccessibility();

}  // namespace dd
