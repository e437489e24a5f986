// SPDX-License-Identifier: MIT
// A push button that paints its glyph pixel for pixel, as the board's pixel art wants.
#include "glyph_button.h"

#include "board_canvas.h"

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
    // The frame is drawn at the normal size and scaled with the board.
    const int zoom = boardZoom(*this);
    painter.scale(zoom, zoom);
    option.rect = QRect(QPoint(), size() / zoom);
    painter.drawControl(QStyle::CE_PushButton, option);
    // Pressed, the glyph moves as the style moves a button's contents.
    QPoint shift;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    }
    // In device pixels, so the glyph lands on whole pixels at any scale, each of its pixels a
    // block of the zoom's size.
    const qreal ratio = devicePixelRatio();
    const QSize device = glyph_.size() * zoom;
    const QPoint topLeft((qRound(width() * ratio) - device.width()) / 2,
                         (qRound(height() * ratio) - device.height()) / 2);
    painter.save();
    // The style may leave smoothing on; enlarged art must not be.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, false);
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(shift * zoom * ratio);
    QPixmap pixels = glyph_;
    pixels.setDevicePixelRatio(1);
    painter.drawPixmap(QRect(topLeft, device), pixels);
    painter.restore();
}

}  // namespace dd
