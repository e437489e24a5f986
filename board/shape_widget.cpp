// SPDX-License-Identifier: MIT
// A drawn shape control: the felt's rounded rectangle and the current seat's ring.
#include "shape_widget.h"

#include "board_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace dd {

ShapeWidget::ShapeWidget(const Style& style, QWidget* parent) : QWidget(parent), style_(style) {
    // A shape is decoration: clicks and hovering reach whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Where a filled rounded rectangle shows only its brush: the whole control less its pen and
// its corners, as two crossed bands.
bool ShapeWidget::showsOnlyBrush(const QRect& exposed) const {
    if (style_.kind != Kind::RoundRect || !style_.brush) {
        return false;
    }
    // One pixel more than the pen and the corners, against rounding at their edges.
    const int edge = style_.penWidth * boardZoom(*this) + 1;
    const int corner = cornerRadius() + edge;
    return rect().adjusted(corner, edge, -corner, -edge).contains(exposed) ||
           rect().adjusted(edge, corner, -edge, -corner).contains(exposed);
}

int ShapeWidget::cornerRadius() const {
    return (std::min(width(), height()) + 7) / 8;
}

void ShapeWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A spot's repaint exposes a small piece of the felt; filling it draws the same pixels
    // for a fraction of the cost of the whole outline clipped to it.
    if (showsOnlyBrush(event->rect())) {
        painter.fillRect(event->rect(), *style_.brush);
        return;
    }
    // Drawn at the normal size and scaled, so that the pen grows with the board.
    const int zoom = boardZoom(*this);
    painter.scale(zoom, zoom);
    const QRect normal(QPoint(), size() / zoom);
    QPen pen(style_.pen, style_.penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(style_.brush ? QBrush(*style_.brush) : QBrush(Qt::NoBrush));
    // Keep the whole pen inside the control's rectangle.
    const qreal inset = style_.penWidth / 2.0;
    const QRectF area = QRectF(normal).adjusted(inset, inset, -inset, -inset);
    if (style_.kind == Kind::Ellipse) {
        painter.drawEllipse(area);
        return;
    }
    // Corners a quarter of the shorter side across, as a classic rounded-rectangle shape.
    const qreal corner = std::min(normal.width(), normal.height()) / 8.0;
    painter.drawRoundedRect(area, corner, corner);
}

}  // namespace dd
