// SPDX-License-Identifier: MIT
// View, Zoom: the board drawn at 1x, 2x or 3x, with keys to zoom in, out and back to 1x.
#pragma once

class QMenu;

namespace dd {

class BoardCanvas;

// Adds the Zoom submenu to the View menu. Its items set the canvas's zoom and follow it, however
// it changes: the factor's item is checked, and an item that would not change it is disabled.
void buildZoomMenu(QMenu& viewMenu, BoardCanvas& canvas);

}  // namespace dd
