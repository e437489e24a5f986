// SPDX-License-Identifier: MIT
// The look shared by the board's text labels.
#pragma once

#include <QColor>

class QLabel;

namespace dd {

// Centred 11-pixel "Arial" in the given colour, over whatever lies beneath the label.
void styleBoardLabel(QLabel& label, const QColor& colour);

// Paints the label's plain one-line text exactly as QLabel would, from a layout kept for the
// text and font, so that repainting a text already seen shapes nothing. Returns false, having
// painted nothing, for a label it cannot paint so (rich or wrapped text, frames, margins, access
// marks, several lines, edge spaces, decorated fonts, or disabled, which each style draws its own
// way): QLabel paints those.
bool paintKeptLabelText(QLabel& label);

}  // namespace dd
