// SPDX-License-Identifier: MIT
// A coloured panel with a lowered outer and a raised inner bevel, one pixel each.
#include "bevel_panel.h"

#include "look.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace dd {

namespace {

// The classic three-dimensional greys, whatever the panel's own colour.
QPalette bevelPalette() {
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    return palette;
}

}  // namespace

BevelPanel::BevelPanel(const QColor& colour, QWidget* parent) : QFrame(parent) {
    setBackground(*this, colour);
}

void BevelPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QPalette bevels = bevelPalette();
    qDrawShadePanel(&painter, rect(), bevels, /*sunken=*/true, 1);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), bevels, /*sunken=*/false, 1);
}

}  // namespace dd
