// SPDX-License-Identifier: MIT
// Lets the board window take any size from its normal one up: the table keeps its place and
// geometry at the top left, and the log pane takes whatever width and height are left.
#pragma once

#include <QObject>
#include <QSize>

class QPlainTextEdit;
class QScrollArea;
class QWidget;

namespace dd {

class BoardCanvas;

// Window managers maximise, tile and resize by keyboard and mouse, each in its own way; a board
// that accepts every size from its normal size up behaves under all of them as any window does.
// Below 640 pixels of width the client area scrolls to reach the log pane; from there on the
// whole pane shows and grows with the window. The normal size grows with the board's zoom.
class BoardGrowth : public QObject {
    Q_OBJECT
public:
    // Sets the window's minimum and opening size to the normal size and makes the canvas and
    // the log pane follow the client area; the growth is the window's child.
    BoardGrowth(QWidget& window, QScrollArea& clientArea, BoardCanvas& canvas,
                QPlainTextEdit& logPane);

    // The window's size at the board's zoom: the normal client area under the menu bar, with
    // the horizontal scroll bar that reaches the log pane, no larger than the screen's room.
    QSize normalSize() const { return normalSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followZoom(int zoom);
    void fitNormalSize();
    void keepOnScreen();
    QSize zoomedNormalSize() const;
    void placeLogPane();

    QWidget& window_;
    QScrollArea& clientArea_;
    // Compared by address alone: it gets events while the scroll area is being destroyed.
    QWidget* canvas_;
    int zoom_;
    QPlainTextEdit& logPane_;
    QSize normalSize_;
};

}  // namespace dd
