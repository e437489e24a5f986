// SPDX-License-Identifier: MIT
// Lets the board window take any size from its normal one up: the table keeps its place and
// geometry at the top left, and the log pane takes whatever width and height are left.
#include "board_growth.h"

#include "board_canvas.h"
#include "board_layout.h"
#include "window_placement.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace dd {

namespace {

// The log pane's margin below it, which it keeps as it grows.
constexpr int kLogBottomMargin = layout::kCanvasSize.height() - layout::kMemoLog.bottom() - 1;

int menuBarHeight(QWidget& window) {
    auto* mainWindow = qobject_cast<QMainWindow*>(&window);
    return mainWindow != nullptr ? mainWindow->menuBar()->sizeHint().height() : 0;
}

// Where the window manager lets the window lie, less its frame; nothing before there is a
// screen.
QSize roomOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return screen->availableGeometry().size() - frame;
}

}  // namespace

BoardGrowth::BoardGrowth(QWidget& window, QScrollArea& clientArea, BoardCanvas& canvas,
                         QPlainTextEdit& logPane)
    : QObject(&window),
      window_(window),
      clientArea_(clientArea),
      canvas_(&canvas),
      zoom_(canvas.zoom()),
      logPane_(logPane) {
    // The scroll area stretches the canvas over its viewport and scrolls once the viewport is
    // smaller than the table with the whole log pane.
    canvas.setMinimumSize(layout::kCanvasSize * zoom_);
    canvas.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    clientArea_.setWidgetResizable(true);
    canvas.installEventFilter(this);
    window.installEventFilter(this);
    connect(&canvas, &BoardCanvas::zoomChanged, this, &BoardGrowth::followZoom);

    normalSize_ = zoomedNormalSize();
    window.setMinimumSize(normalSize_);
    window.resize(normalSize_);
    placeLogPane();
}

bool BoardGrowth::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == canvas_) {
        placeLogPane();
    }
    // The window manager tells the frame's size once it has placed the window: from then on
    // the room a zoomed board may take is known.
    if (event->type() == QEvent::Move && watched == &window_ && zoom_ > 1) {
        fitNormalSize();
    }
    return QObject::eventFilter(watched, event);
}

void BoardGrowth::followZoom(int zoom) {
    zoom_ = zoom;
    canvas_->setMinimumSize(layout::kCanvasSize * zoom_);
    fitNormalSize();
    placeLogPane();
}

// A window at its normal size keeps to it, growing and shrinking with the zoom.
void BoardGrowth::fitNormalSize() {
    const bool atNormalSize =
        window_.size() == normalSize_ &&
        !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize normal = zoomedNormalSize();
    if (normal == normalSize_) {
        return;
    }
    normalSize_ = normal;
    window_.setMinimumSize(normalSize_);
    if (atNormalSize) {
        window_.resize(normalSize_);
        keepOnScreen();
    }
}

// A window grown past the screen's edge comes back onto it: not every window manager moves it,
// and some shrink it to the edge instead.
void BoardGrowth::keepOnScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = window_.frameGeometry();
    const QSize grown = normalSize_ + frame.size() - window_.geometry().size();
    const QPoint inside = placedInside(QRect(frame.topLeft(), grown), screen->availableGeometry());
    if (inside != frame.topLeft()) {
        window_.move(inside);
    }
}

// A zoomed board larger than the screen's room scrolls, as the board at 1x scrolls to reach
// the log pane; it never asks for less than the board at 1x.
QSize BoardGrowth::zoomedNormalSize() const {
    const int scrollBar = clientArea_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto normalAt = [&](int zoom) {
        return QSize(layout::kViewportSize.width() * zoom,
                     menuBarHeight(window_) + layout::kViewportSize.height() * zoom + scrollBar);
    };
    if (zoom_ == 1) {
        return normalAt(1);
    }
    return normalAt(zoom_).boundedTo(roomOnScreen(window_)).expandedTo(normalAt(1));
}

void BoardGrowth::placeLogPane() {
    const QSize canvas = canvas_->size().expandedTo(layout::kCanvasSize * zoom_);
    QRect place(layout::kMemoLog.topLeft() * zoom_, layout::kMemoLog.size() * zoom_);
    place.setRight(canvas.width() - 1);
    place.setBottom(canvas.height() - 1 - kLogBottomMargin * zoom_);
    logPane_.setGeometry(place);
}

}  // namespace dd
