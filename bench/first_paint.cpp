// SPDX-License-Identifier: MIT
// Calls back once a window has been painted for the first time, for the start-up figures.
#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace dd::bench {
namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> done)
        : QObject(&window), window_(window), done_(std::move(done)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            // The window and all its children are painted and flushed in the one update
            // that delivers this event; a zero timer fires once that update has ended.
            QTimer::singleShot(0, this, done_);
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> done_;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> done) {
    qApp->installEventFilter(new FirstPaintWatch(window, std::move(done)));
}

}  // namespace dd::bench
