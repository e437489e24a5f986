// SPDX-License-Identifier: MIT
// The canvas that the board's controls lie on, inside the scrolling client area.

#include "board_canvas.h"

#include "board_controls.h"

namespace dd {

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    installBoardAccessibility();
}

}  // namespace dd
