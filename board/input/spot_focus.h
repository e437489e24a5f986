// SPDX-License-Identifier: MIT
// The layout by keyboard: one Tab stop, arrow keys from spot to spot, Space or Enter to bet.
#pragma once

#include "types.h"

#include <QObject>

#include <array>

class QKeyEvent;
class QWidget;

namespace dd {

class FocusRing;

// The coin images take no focus from the mouse or from Tab, except one: the spot that has or
// last had the keyboard focus is the layout's Tab stop. The arrow keys pass the focus, and with
// it the Tab stop, to the nearest spot in their direction; a ring drawn round the focused coin
// shows where it is.
class SpotFocus : public QObject {
    Q_OBJECT
public:
    using Coins = std::array<QWidget*, kSpotCount>;

    // The ring is made on the canvas, above every control made before it.
    SpotFocus(QWidget* canvas, const Coins& coins, QObject* parent = nullptr);

    // The layout's Tab stop comes after `before` and before `after`.
    void placeInTabOrder(QWidget* before, QWidget* after);

    // The spot that has the focus, or gets it when Tab reaches the layout.
    SpotIndex stopSpot() const { return stop_; }
    QWidget* ring() const;

signals:
    // Space or Enter on the focused spot: a click on it.
    void spotActivated(dd::SpotIndex spot);
    // The focus reached a spot: the ring round it is to be brought into view.
    void focusShown(QWidget* ring);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(SpotIndex spot, const QKeyEvent& event);
    void focusArrived(SpotIndex spot);
    void moveStop(SpotIndex spot);

    Coins coins_;
    FocusRing* ring_;
    QWidget* before_ = nullptr;
    QWidget* after_ = nullptr;
    SpotIndex stop_ = 0;
};

}  // namespace dd
