// SPDX-License-Identifier: MIT
// A group box drawn as the frame it stands for.
#include "frame_group_box.h"

#include "dialog_look.h"

#include <QPainter>

namespace dd {

namespace {

constexpr int kCaptionLeft = 8;     // where the caption's gap in the top line begins
constexpr int kCaptionPadding = 2;  // space between the line's ends and the caption's text

}  // namespace

int FrameGroupBox::frameTop() const {
    return fontMetrics().height() / 2;
}

QRect FrameGroupBox::captionRect() const {
    const int textWidth = fontMetrics().horizontalAdvance(title());
    return {kCaptionLeft, 0, textWidth + 2 * kCaptionPadding, fontMetrics().height()};
}

// The platform's style draws a group's frame in a shade of the window colour, which on the
// dialog's black is no line at all, and may put the caption above the frame.
void FrameGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int top = frameTop();
    const QRect caption = captionRect();
    painter.setPen(kSilver);
    painter.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace dd
