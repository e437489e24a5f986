// SPDX-License-Identifier: MIT
// Keeps a window at one normal size while leaving it free to be maximised.
#include "normal_size_keeper.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace dd {

namespace {

// Wider and taller than any screen, and well inside the 32-bit fields of the X size hints.
constexpr int kDragStep = 0x7fff;

}  // namespace

NormalSizeKeeper::NormalSizeKeeper(QWidget& window, QSize normalSize)
    : QObject(&window), window_(window), normalSize_(normalSize) {
    // Without the normal size as the minimum, metacity rounds a size below the base up by a
    // whole step.
    window_.setMinimumSize(normalSize_);
    window_.setBaseSize(normalSize_);
    window_.setSizeIncrement(dragStep());
    window_.resize(normalSize_);
    window_.installEventFilter(this);
}

QSize NormalSizeKeeper::dragStep() {
    return {kDragStep, kDragStep};
}

bool NormalSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show) {
            offerOnlyTheNormalSize();
        } else if (event->type() == QEvent::Move && isNormal() && window_.size() == normalSize_) {
            normalPosition_ = window_.geometry().topLeft();
        } else if (event->type() == QEvent::WindowStateChange) {
            // After the platform has put back the geometry it kept for the normal state.
            QMetaObject::invokeMethod(this, &NormalSizeKeeper::restoreWhenNormal,
                                      Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// The widget hands its base size and step to its native window only when they change; the
// native window exists from the first showing on, before the window manager sees it.
void NormalSizeKeeper::offerOnlyTheNormalSize() {
    if (QWindow* native = window_.windowHandle()) {
        native->setBaseSize(normalSize_);
        native->setSizeIncrement(dragStep());
    }
}

bool NormalSizeKeeper::isNormal() const {
    const Qt::WindowStates notNormal =
        Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    return !(window_.windowState() & notNormal);
}

// Resizing alone would place the window where the maximised one stood (openbox).
void NormalSizeKeeper::restoreWhenNormal() {
    if (isNormal() && window_.size() != normalSize_) {
        window_.setGeometry(QRect(normalPosition_, normalSize_));
    }
}

}  // namespace dd
