// SPDX-License-Identifier: MIT
// A row of board controls that is one Tab stop, with a ring round the control that has the focus.
#pragma once

#include <QObject>

#include <vector>

class QKeyEvent;
class QWidget;

namespace dd {

class FocusRing;

// The controls take no focus from the mouse or from Tab, except one: the stop, the control
// that has or last had the keyboard focus. The row's own keys pass the focus, and with it the
// stop, from control to control; Tab and Shift+Tab leave the row from any of them.
class FocusRow : public QObject {
    Q_OBJECT
public:
    // The ring is made on the canvas, above every control made before it.
    FocusRow(QWidget* canvas, std::vector<QWidget*> controls, const QString& ringName,
             QObject* parent = nullptr);

    // The row's Tab stop comes after `before` and before `after`.
    void placeInTabOrder(QWidget* before, QWidget* after);

    // The control that has the focus, or gets it when Tab reaches the row.
    int stop() const { return stop_; }
    QWidget* ring() const;

signals:
    // The focus reached a control: the ring round it is to be brought into view.
    void focusShown(QWidget* ring);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A key pressed on a control of the row; true when the row used it.
    virtual bool keyPressed(int index, const QKeyEvent& event) = 0;
    // A control of the row was hidden.
    virtual void controlHidden(int /*index*/) {}

    void moveStop(int index);
    // Moves the stop to the control and gives it the focus.
    void focusControl(int index);
    QWidget* control(int index) const;
    int count() const;

private:
    std::vector<QWidget*> controls_;
    FocusRing* ring_;
    QWidget* before_ = nullptr;
    QWidget* after_ = nullptr;
    int stop_ = 0;
};

}  // namespace dd
