// SPDX-License-Identifier: MIT
// A push button that paints its glyph pixel for pixel, as the board's pixel art wants.
#include "glyph_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace dd {

GlyphButton::GlyphButton(const QPixmap& glyph, QWidget* parent)
    : QPushButton(parent), glyph_(glyph) {
    setIcon(glyph_);
    setIconSize(glyph_.deviceIndependentSize().toSize());
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Pressed, the glyph moves as the style moves a button's contents.
    QPoint shift;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    }
    // In device pixels, so the glyph lands on whole pixels at any scale.
    const qreal ratio = devicePixelRatio();
    const QSize device = glyph_.size();
    const QPoint topLeft((qRound(width() * ratio) - device.width()) / 2,
                         (qRound(height() * ratio) - device.height()) / 2);
    painter.save();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(shift * ratio);
    QPixmap pixels = glyph_;
    pixels.setDevicePixelRatio(1);
    painter.drawPixmap(topLeft, pixels);
    painter.restore();
}

}  // namespace dd
