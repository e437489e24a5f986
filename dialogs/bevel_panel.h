// SPDX-License-Identifier: MIT
// A coloured panel with a lowered outer and a raised inner bevel, one pixel each.
#pragma once

#include <QColor>
#include <QFrame>

class QPaintEvent;

namespace dd {

class BevelPanel : public QFrame {
    Q_OBJECT

public:
    BevelPanel(const QColor& colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
