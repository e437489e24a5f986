// SPDX-License-Identifier: MIT
// The layout by keyboard: one Tab stop, arrow keys from spot to spot, Space or Enter to bet.

#include "spot_focus.h"

#include "spot_navigation.h"

#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace dd {
namespace {

// Turns key presses on the focused coin into a bet or a move of the focus. keyPressed tries the
// activation keys first, then asks neighbourSpot where an arrow leads, and returns false for other
// keys.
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

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SpotFocus::SpotFocus(QWidget* canvas, const Coins& coins, QObject* parent)
    : FocusRow(canvas, {coins.begin(), coins.end()}, QStringLiteral("SpotFocusRing"), parent) {}

bool SpotFocus::keyPressed(int spot, const QKeyEvent& event) {
    if (isActivationKey(event.key())) {
        emit spotActivated(spot);
        return true;
    }
    const std::optional<Direction> direction = arrowDirection(event.key());
    if (!direction) {
        return false;
    }
    // With no spot that way neighbourSpot returns the same spot: the focus stays and the key still
    // counts as handled.
    focusControl(neighbourSpot(spot, *direction));
    return true;
}

}  // namespace dd
