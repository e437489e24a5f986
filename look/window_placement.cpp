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

void widenInsideScreen(QWidget& window, int width) {
    if (window.isMaximized() || window.isFullScreen() || width <= window.width()) {
        return;
    }
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.resize(width, window.height());
        return;
    }
    const QRect available = screen->availableGeometry();
    const int frame = window.frameGeometry().width() - window.width();
    const int widened = std::min(width, available.width() - frame);
    if (widened <= window.width()) {
        return;
    }
    window.resize(widened, window.height());
    // Only as far left as keeps the frame on the screen: a move the window manager is asked for
    // without need may shift it.
    const QRect grown = window.frameGeometry();
    if (grown.right() > available.right()) {
        window.move(std::max(available.left(), available.right() + 1 - grown.width()), grown.top());
    }
}

}  // namespace dd
