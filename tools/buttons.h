// SPDX-License-Identifier: MIT
// The glyphs of the command buttons, drawn on transparency to sit on a grey push button.
#pragma once

#include <QImage>

namespace dd::art {

// 32 x 32: the dealing box with a green arrow.
QImage drawPlayGlyph();
// 32 x 32: the layout, a yellow arrow pointing down, a check.
QImage drawPullGlyph();
// 32 x 32: the layout, a green arrow pointing up, a check.
QImage drawPlaceGlyph();
// 28 x 20: a check with a copper-red top.
QImage drawCopperGlyph();

}  // namespace dd::art
