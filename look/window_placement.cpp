// SPDX-License-Identifier: MIT
// Where a window opened beside another may stand: inside the screen's available area.
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dd {

QPoint placedInside(const QRect& frame, const QRect& available) {
    const int x =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void moveInsideScreen(QWidget& window, QPoint topLeft, const QWidget& beside) {
    const QScreen* screen = beside.screen();
    if (screen == nullptr) {
        window.move(topLeft);
        return;
    }
    window.move(
        placedInside(QRect(topLeft, window.frameGeometry().size()), screen->availableGeometry()));
}

}  // namespace dd
