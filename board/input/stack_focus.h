// SPDX-License-Identifier: MIT
// The seats' stacks by keyboard: one Tab stop on the current seat's stack, Left and Right to the
// other seated seats' stacks, Space or Enter to make that seat current.
#pragma once

#include "types.h"

#include <QObject>

#include <array>
#include <functional>

class QKeyEvent;
class QWidget;

namespace dd {

class FocusRing;

class StackFocus : public QObject {
    Q_OBJECT
public:
    using Stacks = std::array<QWidget*, kSeatCount>;

    // The ring is made on the canvas; `currentSeat` reads the table's current seat.
    StackFocus(QWidget* canvas, const Stacks& stacks, std::function<Seat()> currentSeat,
               QObject* parent = nullptr);

    // The row's Tab stop comes after `before` and before `after`.
    void placeInTabOrder(QWidget* before, QWidget* after);
    // After every command: the Tab stop is the current seat's stack.
    void follow();

signals:
    // Space or Enter on a stack: a click on it.
    void stackActivated(dd::Seat seat);
    // The focus reached a stack: the ring round it is to be brought into view.
    void focusShown(QWidget* ring);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(Seat seat, const QKeyEvent& event);
    // The next shown stack from the seat, `step` seats round the row; the seat itself if none.
    Seat neighbour(Seat seat, int step) const;
    void moveStop(Seat seat);

    Stacks stacks_;
    std::function<Seat()> currentSeat_;
    FocusRing* ring_;
    QWidget* before_ = nullptr;
    QWidget* after_ = nullptr;
    Seat stop_ = 0;
};

}  // namespace dd
