// SPDX-License-Identifier: MIT
// The look shared by the board's text labels and the hint texts of its controls.
#include "board_label.h"

#include "look.h"

#include <QLabel>

namespace dd {

namespace {
constexpr int kHintBufferSize = 30;
}  // namespace

void styleBoardLabel(QLabel& label, const QColor& colour) {
    label.setFont(smallArial());
    label.setAlignment(Qt::AlignCenter);
    setTextColour(label, colour);
}

QString hintText(const QString& text) {
    return text.left(kHintBufferSize - 1);
}

QString hintText(const std::string& text) {
    return hintText(QString::fromStdString(text));
}

}  // namespace dd
