// SPDX-License-Identifier: MIT
// Lets the board window take any size from its normal one up: the table keeps its place and
// geometry at the top left, and the log pane takes whatever width and height are left.
#include "board_growth.h"

#include "board_layout.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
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

}  // namespace

BoardGrowth::BoardGrowth(QWidget& window, QScrollArea& clientArea, QPlainTextEdit& logPane)
    : QObject(&window), clientArea_(clientArea), canvas_(clientArea.widget()), logPane_(logPane) {
    QWidget& canvas = *canvas_;
    // The scroll area stretches the canvas over its viewport and scrolls once the viewport is
    // smaller than the table with the whole log pane.
    canvas.setMinimumSize(layout::kCanvasSize);
    canvas.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    clientArea_.setWidgetResizable(true);
    canvas.installEventFilter(this);

    const int scrollBar = clientArea_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    normalSize_ = QSize(layout::kViewportSize.width(),
                        menuBarHeight(window) + layout::kViewportSize.height() + scrollBar);
    window.setMinimumSize(normalSize_);
    window.resize(normalSize_);
    placeLogPane();
}

bool BoardGrowth::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == canvas_) {
        placeLogPane();
    }
    return QObject::eventFilter(watched, event);
}

void BoardGrowth::placeLogPane() {
    const QSize canvas = canvas_->size().expandedTo(layout::kCanvasSize);
    QRect place = layout::kMemoLog;
    place.setRight(canvas.width() - 1);
    place.setBottom(canvas.height() - 1 - kLogBottomMargin);
    logPane_.setGeometry(place);
}

}  // namespace dd
