// SPDX-License-Identifier: MIT
// The hint texts of the board's controls.
#include "hint_text.h"

namespace dd {

namespace {
constexpr int kHintBufferSize = 30;
}  // namespace

QString hintText(const QString& text) {
    return text.left(kHintBufferSize - 1);
}

QString hintText(const std::string& text) {
    return hintText(QString::fromStdString(text));
}

}  // namespace dd
