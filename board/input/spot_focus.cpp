// SPDX-License-Identifier: MIT
// The layout by keyboard: one Tab stop, arrow keys from spot to spot, Space or Enter to bet.

#include "spot_focus.h"

#include "focus_ring.h"
#include "spot_navigation.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace dd {
namespace {

std::optional<Direction> arrowDirection(int key) {
    switch (key) {
        case Qt::Key_Left:
            return Direction::Left;
        case Qt::Key_Right:
            return Direction::Right;
        case Qt::Key_Up:
            return Direction::Up;
        case Qt::Key_Down:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

bool isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SpotFocus::SpotFocus(QWidget* canvas, const Coins& coins, QObject* parent)
    : QObject(parent), coins_(coins), ring_(new FocusRing(canvas)) {
    ring_->setObjectName(QStringLiteral("SpotFocusRing"));
    for (QWidget* coin : coins_) {
        coin->setFocusPolicy(Qt::NoFocus);
        coin->installEventFilter(this);
    }
    coins_[stop_]->setFocusPolicy(Qt::TabFocus);
}

QWidget* SpotFocus::ring() const {
    return ring_;
}

void SpotFocus::placeInTabOrder(QWidget* before, QWidget* after) {
    before_ = before;
    after_ = after;
    QWidget::setTabOrder(before_, coins_[stop_]);
    QWidget::setTabOrder(coins_[stop_], after_);
}

bool SpotFocus::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::ranges::find(coins_, watched);
    if (found == coins_.end()) {
        return false;
    }
    const auto spot = static_cast<SpotIndex>(found - coins_.begin());
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(spot, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            focusArrived(spot);
            return false;
        case QEvent::FocusOut:
            ring_->hide();
            return false;
        default:
            return false;
    }
}

bool SpotFocus::keyPressed(SpotIndex spot, const QKeyEvent& event) {
    if (isActivationKey(event.key())) {
        emit spotActivated(spot);
        return true;
    }
    const std::optional<Direction> direction = arrowDirection(event.key());
    if (!direction) {
        return false;
    }
    coins_[neighbourSpot(spot, *direction)]->setFocus(Qt::OtherFocusReason);
    return true;
}

void SpotFocus::focusArrived(SpotIndex spot) {
    moveStop(spot);
    ring_->surround(*coins_[spot]);
    emit focusShown(ring_);
}

// Tab reaches the layout at the spot that last had the focus; the other coins stay out of
// the Tab order, so Tab and Shift+Tab leave the layout from any spot.
void SpotFocus::moveStop(SpotIndex spot) {
    if (spot == stop_) {
        return;
    }
    coins_[spot]->setFocusPolicy(Qt::TabFocus);
    if (before_ != nullptr) {
        QWidget::setTabOrder(before_, coins_[spot]);
        QWidget::setTabOrder(coins_[spot], after_);
    }
    coins_[stop_]->setFocusPolicy(Qt::NoFocus);
    stop_ = spot;
}

}  // namespace dd
