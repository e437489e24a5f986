// SPDX-License-Identifier: MIT
// A group box drawn as the frame it stands for: one silver line round the group, running
// through the middle of the caption, which interrupts it.
#pragma once

#include <QGroupBox>

class QPaintEvent;

namespace dd {

class FrameGroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // The frame's top line, in the box's pixels: through the middle of the caption's text.
    int frameTop() const;
    // Where the caption interrupts the top line, its text with a little space either side.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
