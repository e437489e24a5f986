// SPDX-License-Identifier: MIT
// Counts the paint events a window's widgets receive, to show a benchmark's redraws happen.
#pragma once

#include <QObject>

class QWidget;

namespace dd::bench {

class PaintCount : public QObject {
public:
    // Counts from now until destroyed.
    explicit PaintCount(QWidget& window);
    ~PaintCount() override;

    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    int paints_ = 0;
};

}  // namespace dd::bench
