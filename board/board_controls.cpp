// SPDX-License-Identifier: MIT
// The board's clickable controls that screen readers work as buttons: spots and seat stacks.

#include "board_controls.h"

#include "table.h"

namespace dd {

SpotCoin::SpotCoin(SpotIndex spot, QWidget* parent) : ClickImage(parent), spot_(spot) {
    installBoardAccessibility();
}

SeatStack::SeatStack(Seat seat, const Table& table, QWidget* parent)
    : ClickImage(parent), seat_(seat), table_(table) {
    installBoardAccessibility();
}

bool SeatStack::isCurrent() const {
    return table_.state().CurrentSeat == seat_;
}

}  // namespace dd
