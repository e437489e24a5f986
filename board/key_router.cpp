// SPDX-License-Identifier: MIT
// Hands the key presses of the controls that carry the board's key handler to it.

#include "key_router.h"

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
    if (event->type() == QEvent::KeyPress) {
        handler_(*static_cast<QKeyEvent*>(event));
    }
    return false;
}

}  // namespace dd
