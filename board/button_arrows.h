// SPDX-License-Identifier: MIT
// The arrow keys on the command buttons: from button to button, never on to the log pane.
#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace dd {

// Left and Up give the focus to the previous shown button, Right and Down to the next, in the
// order given (left to right on the board); at either end the focus stays. A plain push button
// would pass it along the Tab order, where the log pane keeps the arrow keys for scrolling.
class ButtonArrows : public QObject {
    Q_OBJECT
public:
    ButtonArrows(std::vector<QWidget*> buttons, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFocus(QWidget* from, int step);

    std::vector<QWidget*> buttons_;
};

}  // namespace dd
