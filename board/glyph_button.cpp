// SPDX-License-Identifier: MIT
// A push button that paints its glyph pixel for pixel, as the board's pixel art wants.
#include "glyph_button.h"

#include "board_canvas.h"
#include "pixel_art.h"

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
    // Centred as at the normal size, each glyph pixel a whole block at any zoom and ratio.
    const QSize normal = option.rect.size();
    const QSize glyph = glyph_.deviceIndependentSize().toSize();
    const QPoint topLeft((normal.width() - glyph.width()) / 2,
                         (normal.height() - glyph.height()) / 2);
    drawPixelArt(painter, QRect(topLeft + shift, glyph), glyph_);
}

}  // namespace dd
