// SPDX-License-Identifier: MIT
// A label whose picture is pixel art that fills it, crisp at every scale.
#pragma once

#include <QLabel>

namespace dd {

// Shows its picture, when it has one, filling the label with each art pixel a solid block of
// device pixels (see drawPixelArt); a QLabel would let the picture fall on part pixels at a
// scale that is not whole, leaving gaps between pictures that touch. Without a picture it
// shows its text as any label does, from a kept layout where it can (see paintKeptLabelText).
class PixelArtLabel : public QLabel {
    Q_OBJECT
public:
    explicit PixelArtLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
