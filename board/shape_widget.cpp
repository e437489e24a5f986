// SPDX-License-Identifier: MIT
// A drawn shape control: the felt's rounded rectangle and the current seat's ring.
#include "shape_widget.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace dd {

ShapeWidget::ShapeWidget(const Style& style, QWidget* parent) : QWidget(parent), style_(style) {
    // A shape is decoration: clicks and hovering reach whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(style_.pen, style_.penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(style_.brush ? QBrush(*style_.brush) : QBrush(Qt::NoBrush));
    // Keep the whole pen inside the control's rectangle.
    const qreal inset = style_.penWidth / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (style_.kind == Kind::Ellipse) {
        painter.drawEllipse(area);
        return;
    }
    // Corners a quarter of the shorter side across, as a classic rounded-rectangle shape.
    const qreal corner = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(area, corner, corner);
}

}  // namespace dd
