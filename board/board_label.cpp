// SPDX-License-Identifier: MIT
// The look shared by the board's text labels and the hint texts of its controls.
#include "board_label.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace dd {

namespace {
constexpr int kLabelPixelHeight = 11;
constexpr int kHintBufferSize = 30;
}  // namespace

void StyleBoardLabel(QLabel& label, const QColor& colour) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kLabelPixelHeight);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setAutoFillBackground(false);
    SetLabelColour(label, colour);
}

void SetLabelColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

QString HintText(const QString& text) {
    return text.left(kHintBufferSize - 1);
}

QString HintText(const std::string& text) {
    return HintText(QString::fromStdString(text));
}

}  // namespace dd
