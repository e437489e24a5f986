// SPDX-License-Identifier: MIT
// The look shared by the board's text labels.
#pragma once

#include <QColor>

class QLabel;

namespace dd {

// Centred 11-pixel "Arial" in the given colour, over whatever lies beneath the label.
void styleBoardLabel(QLabel& label, const QColor& colour);

}  // namespace dd
