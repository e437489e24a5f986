// SPDX-License-Identifier: MIT
// Keeps a window at one normal size while leaving it free to be maximised.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace dd {

// Window managers refuse to maximise a window whose minimum and maximum sizes are equal, so
// the board has no maximum. Instead its minimum and base size are the normal size and its size
// step is larger than any screen: a drag on the border cannot reach another size, while
// maximising, which ignores the step, fills the screen. Whenever the window returns to the
// normal state at another size, it takes its normal size again, at the place it last had at
// that size: a window manager may report the normal state before it has put the window back.
class NormalSizeKeeper : public QObject {
    Q_OBJECT
public:
    // Sizes the window and watches it; the keeper is the window's child.
    NormalSizeKeeper(QWidget& window, QSize normalSize);

    QSize normalSize() const { return normalSize_; }
    // The size step offered to the window manager.
    static QSize dragStep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offerOnlyTheNormalSize();
    void restoreWhenNormal();
    bool isNormal() const;

    QWidget& window_;
    QSize normalSize_;
    QPoint normalPosition_;
};

}  // namespace dd
