// SPDX-License-Identifier: MIT
// The holder of a group box's radio buttons, so that readers say the box's caption only once.
#pragma once

#include <QWidget>

class QGroupBox;

namespace dd {

// A plain, transparent widget in the group box for its radio buttons. Qt makes a titled box the
// label of each of its own children, and Orca says a radio button's label before the button
// each time the focus moves, after it has said the box as the panel the focus entered ("Bets
// panel. Bets. Collect"); inside the holder the buttons are still in the panel, not labelled.
// Readers see the holder without a name: Qt would give it the box's caption, and Orca takes a
// box whose one child bears its name for mere layout and would not say the caption at all.
class RadioHolder : public QWidget {
    Q_OBJECT
public:
    explicit RadioHolder(QGroupBox& group);
};

}  // namespace dd
