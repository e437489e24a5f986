// SPDX-License-Identifier: MIT
// A board caption whose ampersand marks the underlined access letter, with no buddy.

#include "mnemonic_label.h"

#include <QPainter>
#include <QStyle>

namespace dd {

MnemonicLabel::MnemonicLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void MnemonicLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int flags = static_cast<int>(alignment()) | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

}  // namespace dd
