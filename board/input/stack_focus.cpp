// SPDX-License-Identifier: MIT
// The seats' stacks by keyboard.

#include "stack_focus.h"

#include "focus_ring.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace dd {

StackFocus::StackFocus(QWidget* canvas, const Stacks& stacks, std::function<Seat()> currentSeat,
                       QObject* parent)
    : QObject(parent),
      stacks_(stacks),
      currentSeat_(std::move(currentSeat)),
      ring_(new FocusRing(canvas)) {
    ring_->setObjectName(QStringLiteral("StackFocusRing"));
    for (QWidget* stack : stacks_) {
        stack->setFocusPolicy(Qt::NoFocus);
        stack->installEventFilter(this);
    }
    stacks_[stop_]->setFocusPolicy(Qt::TabFocus);
}

void StackFocus::placeInTabOrder(QWidget* before, QWidget* after) {
    before_ = before;
    after_ = after;
    QWidget::setTabOrder(before_, stacks_[stop_]);
    QWidget::setTabOrder(stacks_[stop_], after_);
}

void StackFocus::follow() {
    moveStop(currentSeat_());
}

bool StackFocus::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::ranges::find(stacks_, watched);
    if (found == stacks_.end()) {
        return false;
    }
    const auto seat = static_cast<Seat>(found - stacks_.begin());
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(seat, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            ring_->surround(*stacks_[seat]);
            emit focusShown(ring_);
            return false;
        case QEvent::FocusOut:
            ring_->hide();
            return false;
        case QEvent::Hide:
            // A seat that leaves gives the Tab stop back to the current seat's stack.
            if (seat == stop_) {
                moveStop(currentSeat_());
            }
            return false;
        default:
            return false;
    }
}

bool StackFocus::keyPressed(Seat seat, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit stackActivated(seat);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const Seat next = neighbour(seat, event.key() == Qt::Key_Right ? 1 : -1);
            moveStop(next);
            stacks_[next]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        default:
            return false;
    }
}

Seat StackFocus::neighbour(Seat seat, int step) const {
    for (int distance = 1; distance < kSeatCount; ++distance) {
        const auto other = static_cast<Seat>((seat + step * distance + kSeatCount) % kSeatCount);
        if (stacks_[other]->isVisibleTo(stacks_[other]->parentWidget())) {
            return other;
        }
    }
    return seat;
}

// Tab reaches the row at one stack; the others stay out of the Tab order.
void StackFocus::moveStop(Seat seat) {
    if (seat == stop_ || seat >= kSeatCount) {
        return;
    }
    stacks_[seat]->setFocusPolicy(Qt::TabFocus);
    if (before_ != nullptr) {
        QWidget::setTabOrder(before_, stacks_[seat]);
        QWidget::setTabOrder(stacks_[seat], after_);
    }
    stacks_[stop_]->setFocusPolicy(Qt::NoFocus);
    stop_ = seat;
}

}  // namespace dd
