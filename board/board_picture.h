// SPDX-License-Identifier: MIT
// A picture of the board, drawn at the board's zoom with every art pixel a square block.
#pragma once

#include <QLabel>

namespace dd {

// Holds its picture at the normal size, as QLabel does, and blows it up at paint time: the
// parts hand out the same pictures at every zoom, and nothing is resampled or stored twice.
class BoardPicture : public QLabel {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
