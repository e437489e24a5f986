// SPDX-License-Identifier: MIT
// Counts the paint events a window's widgets receive, to show a benchmark's redraws happen.
#include "paint_count.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace dd::bench {

PaintCount::PaintCount(QWidget& window) : window_(window) {
    qApp->installEventFilter(this);
}

PaintCount::~PaintCount() {
    qApp->removeEventFilter(this);
}

bool PaintCount::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        ++paints_;
    }
    return false;
}

}  // namespace dd::bench
