// SPDX-License-Identifier: MIT
// The canvas that the board's controls lie on, inside the scrolling client area.
#pragma once

#include <QWidget>

namespace dd {

// Screen readers see of it only the controls that carry an accessible name: the cards, the
// case keeper, the spots, the stacks, the buttons and the log, not the amounts over the spots,
// the felt or the rings.
class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(QWidget* parent = nullptr);
};

}  // namespace dd
