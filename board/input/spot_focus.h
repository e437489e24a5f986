// SPDX-License-Identifier: MIT
// The layout by keyboard: one Tab stop, arrow keys from spot to spot, Space or Enter to bet.
#pragma once

#include "focus_row.h"
#include "types.h"

#include <array>

namespace dd {

// The coin images as one row of the board: the arrow keys pass the focus to the nearest spot in
// their direction.
class SpotFocus : public FocusRow {
    Q_OBJECT
public:
    using Coins = std::array<QWidget*, kSpotCount>;

    SpotFocus(QWidget* canvas, const Coins& coins, QObject* parent = nullptr);

    // The spot that has the focus, or gets it when Tab reaches the layout.
    SpotIndex stopSpot() const { return stop(); }

signals:
    // Space or Enter on the focused spot: a click on it.
    void spotActivated(dd::SpotIndex spot);

protected:
    bool keyPressed(int spot, const QKeyEvent& event) override;
};

}  // namespace dd
