// SPDX-License-Identifier: MIT
// A label or image that reports a left click, as the board's clickable controls need.
#pragma once

#include "pixel_art_label.h"

namespace dd {

class ClickImage : public PixelArtLabel {
    Q_OBJECT
public:
    explicit ClickImage(QWidget* parent = nullptr);

    // A click without the mouse, as a screen reader's press action gives it.
    void click() { emit clicked(); }

signals:
    // A left press and release, both on this control.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};

}  // namespace dd
