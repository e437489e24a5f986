// SPDX-License-Identifier: MIT
// The arrow keys on the command buttons: from button to button, never on to the log pane.

#include "button_arrows.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace dd {
namespace {

// -1 towards the first button, +1 towards the last, 0 for other keys.
int stepOfKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return -1;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

ButtonArrows::ButtonArrows(std::vector<QWidget*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)) {
    for (QWidget* button : buttons_) {
        button->installEventFilter(this);
    }
}

bool ButtonArrows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int step = stepOfKey(static_cast<QKeyEvent*>(event)->key());
    if (step == 0) {
        return false;
    }
    moveFocus(static_cast<QWidget*>(watched), step);
    return true;
}

void ButtonArrows::moveFocus(QWidget* from, int step) {
    auto at = std::ranges::find(buttons_, from);
    while (at != buttons_.end()) {
        if (step < 0 && at == buttons_.begin()) {
            return;
        }
        at += step;
        if (at != buttons_.end() && (*at)->isVisible()) {
            (*at)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace dd
