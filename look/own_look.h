// SPDX-License-Identifier: MIT
// The board and its dialogs are laid out to the pixel against the toolkit's Fusion style and
// coloured by the program; another style chosen by the desktop (a dark theme, wider check
// indicators, labels drawn in the field's text colour) would clip their texts and repaint their
// colours. Such a window keeps Fusion and its standard palette whatever the desktop chose. The
// program's other windows (messages, help, Odds, Statistics, menus) follow the desktop.
#pragma once

class QStyle;
class QWidget;

namespace dd {

// Draws the window and every widget in it, now and later, with the program's own look. The
// window sets its own colours after this call, over the look's.
void keepOwnLook(QWidget& window);

// The style those windows are drawn with; it asks the application's style only how long a
// tool-tip waits, which is behaviour, not look.
QStyle& ownLookStyle();

}  // namespace dd
