// SPDX-License-Identifier: MIT
// The seats' stacks by keyboard.

#include "stack_focus.h"

#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace dd {

// Moves the focus among the seats' stacks and emits stackActivated for the focused one. The
// current seat is not stored here: currentSeat_ is called whenever the Tab stop must be set, in
// follow and when the stop's own stack is hidden.
StackFocus::StackFocus(QWidget* canvas, const Stacks& stacks, std::function<Seat()> currentSeat,
                       QObject* parent)
    : FocusRow(canvas, {stacks.begin(), stacks.end()}, QStringLiteral("StackFocusRing"), parent),
      currentSeat_(std::move(currentSeat)) {}

void StackFocus::follow() {
    moveStop(currentSeat_());
}

bool StackFocus::keyPressed(int seat, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit stackActivated(static_cast<Seat>(seat));
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            focusControl(neighbour(seat, event.key() == Qt::Key_Right ? 1 : -1));
            return true;
        default:
            return false;
    }
}

void StackFocus::controlHidden(int seat) {
    // Hiding a stack that is not the Tab stop changes nothing.
    if (seat == stop()) {
        moveStop(currentSeat_());
    }
}

int StackFocus::neighbour(int seat, int step) const {
    for (int distance = 1; distance < kSeatCount; ++distance) {
        // Adding kSeatCount keeps the sum positive for step -1: with four seats, left of seat 0 is
        // (0 - 1 + 4) % 4 = 3.
        const int other = (seat + step * distance + kSeatCount) % kSeatCount;
        if (control(other)->isVisibleTo(control(other)->parentWidget())) {
            return other;
        }
    }
    return seat;
}

}  // namespace dd
