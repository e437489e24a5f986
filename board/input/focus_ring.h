// SPDX-License-Identifier: MIT
// The keyboard focus drawn round a control of the board: two pixels of white outside two of
// black, so that one of them stands out on the felt, on a white card and on every seat's checks.
#pragma once

#include <QWidget>

namespace dd {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Each colour's width; the ring lies this far twice round the control.
    static constexpr int kBandWidth = 2;

    explicit FocusRing(QWidget* parent);

    // Shows the ring round a control of the board, kept inside the board.
    void surround(const QWidget& control);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
