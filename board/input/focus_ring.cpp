// SPDX-License-Identifier: MIT
// The keyboard focus drawn round a control of the board.

#include "focus_ring.h"

#include <QPainter>

namespace dd {

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusRing::surround(const QRect& box) {
    constexpr int margin = 2 * kBandWidth;
    setGeometry(box.adjusted(-margin, -margin, margin, margin) & parentWidget()->rect());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    for (int band = 0; band < 2 * kBandWidth; ++band) {
        painter.setPen(band < kBandWidth ? Qt::white : Qt::black);
        painter.drawRect(outer.adjusted(band, band, -band - 1, -band - 1));
    }
}

}  // namespace dd
