// SPDX-License-Identifier: MIT
// A board caption whose ampersand marks the underlined access letter, with no buddy.
#pragma once

#include <QLabel>

namespace dd {

// text() keeps the caption as written ("&Copper"); the label shows "Copper" with
// the C underlined. A plain QLabel without a buddy would show the ampersand.
class MnemonicLabel : public QLabel {
    Q_OBJECT
public:
    explicit MnemonicLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
