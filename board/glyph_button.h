// SPDX-License-Identifier: MIT
// A push button that paints its glyph pixel for pixel, as the board's pixel art wants.
#pragma once

#include <QPushButton>

namespace dd {

// The glyph is the button's icon, so assistive tools and styles still see it, but the button
// paints it itself: an icon is resampled to the style's icon size, which blurs pixel art at a
// scale that is not whole. The glyph is centred, each of its pixels a whole block on screen.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    GlyphButton(const QPixmap& glyph, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph_;
};

}  // namespace dd
