// SPDX-License-Identifier: MIT
// A label or image that reports a left click.
#include "click_image.h"

#include <QMouseEvent>

namespace dd {

// Centred: pixel art at a scale that is not whole is smaller than its control.
ClickImage::ClickImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void ClickImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

// A click counts only when the button comes up over the control it went down on.
void ClickImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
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
