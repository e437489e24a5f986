// SPDX-License-Identifier: MIT
// The holder of a group box's radio buttons, so that readers say the box's caption only once.
#pragma once

class QGroupBox;
class QWidget;

namespace dd {

// A plain, transparent widget in the group box for its radio buttons. Qt makes a titled box the
// label of each of its own children, and Orca says a radio button's label before the button
// each time the focus moves, after it has said the box as the panel the focus entered ("Bets
// panel. Bets. Collect"); inside the holder the buttons are still in the panel, not labelled.
QWidget* makeRadioHolder(QGroupBox& group);

}  // namespace dd
