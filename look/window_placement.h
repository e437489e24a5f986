// SPDX-License-Identifier: MIT
// Where a window opened beside another may stand: inside the screen's available area.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace dd {

// The top left for a window frame that would stand at frame, moved as little as it takes to
// lie inside available; a frame larger than available keeps its top left corner inside.
QPoint placedInside(const QRect& frame, const QRect& available);

// Moves the window's frame to topLeft, or as near as keeps it inside the available area (no
// panel or dock over it) of the screen that beside stands on.
void moveInsideScreen(QWidget& window, QPoint topLeft, const QWidget& beside);

// Widens the window to width, or as far as the available area of its screen allows, and moves
// its frame back inside that area. It never narrows: a window the player made wider keeps its
// size, and a maximised or full-screen one is left as it is.
void widenInsideScreen(QWidget& window, int width);

}  // namespace dd
