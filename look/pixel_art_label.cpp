// SPDX-License-Identifier: MIT
// A label whose picture is pixel art that fills it, crisp at every scale.
#include "pixel_art_label.h"

#include "label_look.h"
#include "pixel_art.h"

#include <QPainter>

namespace dd {

PixelArtLabel::PixelArtLabel(QWidget* parent) : QLabel(parent) {}

void PixelArtLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        if (!paintKeptLabelText(*this)) {
            QLabel::paintEvent(event);
        }
        return;
    }
    QPainter painter(this);
    drawPixelArt(painter, contentsRect(), picture);
}

}  // namespace dd
