// SPDX-License-Identifier: MIT
// The keyboard focus drawn round a control of the board.

#include "focus_ring.h"

#include "board_canvas.h"

#include <QPainter>

namespace dd {

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Placed at the normal size, so that the ring and its bands grow with the board.
void FocusRing::surround(const QWidget& control) {
    constexpr int margin = 2 * kBandWidth;
    const QRect board(QPoint(), parentWidget()->size() / boardZoom(*this));
    placeOnBoard(*this, boardPlace(control).adjusted(-margin, -margin, margin, margin) & board);
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    const int width = kBandWidth * boardZoom(*this);
    for (int band = 0; band < 2 * width; ++band) {
        painter.setPen(band < width ? Qt::white : Qt::black);
        painter.drawRect(outer.adjusted(band, band, -band - 1, -band - 1));
    }
}

}  // namespace dd
