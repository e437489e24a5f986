// SPDX-License-Identifier: MIT
// Hands the key presses of the controls that carry the board's key handler to it.

#include "key_router.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace dd {

KeyRouter::KeyRouter(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

void KeyRouter::watch(QWidget* control) {
    control->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            handler_(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease:
            if (release_) {
                release_(*static_cast<QKeyEvent*>(event));
            }
            break;
        case QEvent::FocusIn:
            if (backtab_ && static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason) {
                backtab_();
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace dd
