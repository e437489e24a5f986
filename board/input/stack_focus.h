// SPDX-License-Identifier: MIT
// The seats' stacks by keyboard: one Tab stop on the current seat's stack, Left and Right to the
// other seated seats' stacks, Space or Enter to make that seat current.
#pragma once

#include "focus_row.h"
#include "types.h"

#include <array>
#include <functional>

namespace dd {

class StackFocus : public FocusRow {
    Q_OBJECT
public:
    using Stacks = std::array<QWidget*, kSeatCount>;

    // `currentSeat` reads the table's current seat.
    StackFocus(QWidget* canvas, const Stacks& stacks, std::function<Seat()> currentSeat,
               QObject* parent = nullptr);

    // After every command: the Tab stop is the current seat's stack.
    void follow();

signals:
    // Space or Enter on a stack: a click on it.
    void stackActivated(dd::Seat seat);

protected:
    bool keyPressed(int seat, const QKeyEvent& event) override;
    // A seat that leaves gives the Tab stop back to the current seat's stack.
    void controlHidden(int seat) override;

private:
    // The next shown stack from the seat, `step` seats round the row; the seat itself if none.
    int neighbour(int seat, int step) const;

    std::function<Seat()> currentSeat_;
};

}  // namespace dd
