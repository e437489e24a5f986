// SPDX-License-Identifier: MIT
// A row of board controls that is one Tab stop, with a ring round the control that has the focus.

#include "focus_row.h"

#include "focus_ring.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace dd {

// Keeps a group of controls down to a single Tab stop by filtering their events. Focus arriving at
// a control makes it the stop, draws the ring and emits focusShown; focus leaving hides the ring.
// Key presses and hidden controls go to the subclass, which can answer with focusControl(), whose
// focus change comes back through the same filter.
FocusRow::FocusRow(QWidget* canvas, std::vector<QWidget*> controls, const QString& ringName,
                   QObject* parent)
    : QObject(parent), controls_(std::move(controls)), ring_(new FocusRing(canvas)) {
    ring_->setObjectName(ringName);
    for (QWidget* control : controls_) {
        control->setFocusPolicy(Qt::NoFocus);
        control->installEventFilter(this);
    }
    // The stop starts at 0, so the list must hold at least one control.
    controls_[stop_]->setFocusPolicy(Qt::TabFocus);
}

void FocusRow::placeInTabOrder(QWidget* before, QWidget* after) {
    // Both neighbours are kept because each later stop has to be linked between them again.
    before_ = before;
    after_ = after;
    QWidget::setTabOrder(before_, controls_[stop_]);
    QWidget::setTabOrder(controls_[stop_], after_);
}

QWidget* FocusRow::ring() const {
    return ring_;
}

bool FocusRow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::ranges::find(controls_, watched);
    if (found == controls_.end()) {
        return false;
    }
    const auto index = static_cast<int>(found - controls_.begin());
    switch (event->type()) {
        case QEvent::KeyPress:
            // Returning true keeps the key from the control itself; false lets the control handle
            // it as usual.
            return keyPressed(index, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Focus may also be set without focusControl(); when it was used, the stop has already
            // moved and this does nothing.
            moveStop(index);
            ring_->surround(*controls_[index]);
            emit focusShown(ring_);
            return false;
        case QEvent::FocusOut:
            ring_->hide();
            return false;
        case QEvent::Hide:
            controlHidden(index);
            return false;
        default:
            return false;
    }
}

// Tab reaches the row at the stop; the other controls stay out of the Tab order.
void FocusRow::moveStop(int index) {
    if (index == stop_ || index < 0 || index >= count()) {
        return;
    }
    // Moving from 0 to 3, control 3 accepts Tab and is linked between the neighbours before
    // control 0 gives Tab up, so the row is never without a stop.
    controls_[index]->setFocusPolicy(Qt::TabFocus);
    if (before_ != nullptr) {
        QWidget::setTabOrder(before_, controls_[index]);
        QWidget::setTabOrder(controls_[index], after_);
    }
    controls_[stop_]->setFocusPolicy(Qt::NoFocus);
    stop_ = index;
}

void FocusRow::focusControl(int index) {
    // An index out of range leaves the stop alone here but is not checked on the next line, so
    // callers must pass a valid one.
    moveStop(index);
    controls_[index]->setFocus(Qt::OtherFocusReason);
}

QWidget* FocusRow::control(int index) const {
    return controls_[index];
}

int FocusRow::count() const {
    return static_cast<int>(controls_.size());
}

}  // namespace dd
