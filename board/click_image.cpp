// SPDX-License-Identifier: MIT
// A label or image that reports a left click.
#include "click_image.h"

#include <QMouseEvent>

namespace dd {

ClickImage::ClickImage(QWidget* parent) : PixelArtLabel(parent) {}

void ClickImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        event->accept();
        return;
    }
    PixelArtLabel::mousePressEvent(event);
}

// A click counts only when the button comes up over the control it went down on.
void ClickImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        PixelArtLabel::mouseReleaseEvent(event);
        return;
    }
    const bool wasPressed = leftPressed_;
    leftPressed_ = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace dd
