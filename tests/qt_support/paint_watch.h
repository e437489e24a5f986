// SPDX-License-Identifier: MIT
// What a widget has repainted since it was last forgotten, for tests that check a change
// repaints only its own part.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace dd {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    const QRegion& region() const { return region_; }
    void forget() { region_ = QRegion(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            region_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget& widget_;
    QRegion region_;
};

}  // namespace dd
