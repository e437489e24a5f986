// SPDX-License-Identifier: MIT
// A picture of the board, drawn at the board's zoom with every art pixel a square block.
#include "board_picture.h"

#include "board_canvas.h"

#include <QPainter>
#include <QStyle>

namespace dd {

// Centred: pixel art at a scale that is not whole is smaller than its control.
BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void BoardPicture::paintEvent(QPaintEvent* event) {
    const int zoom = boardZoom(*this);
    if (zoom == 1 || pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Laid out as at the normal size, then scaled by a whole factor without smoothing: each
    // device pixel of the picture becomes a block of zoom by zoom.
    QPainter painter(this);
    painter.scale(zoom, zoom);
    style()->drawItemPixmap(&painter, QRect(QPoint(), size() / zoom), alignment(), pixmap());
}

}  // namespace dd
