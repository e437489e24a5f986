// SPDX-License-Identifier: MIT
// The look shared by the board's text labels.
#include "label_look.h"

#include "look.h"

#include <QLabel>

namespace dd {

void styleBoardLabel(QLabel& label, const QColor& colour) {
    label.setFont(smallArial());
    label.setAlignment(Qt::AlignCenter);
    setTextColour(label, colour);
}

}  // namespace dd
