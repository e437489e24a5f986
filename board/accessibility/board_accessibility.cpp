// SPDX-License-Identifier: MIT
// What screen readers see of the board: spots and stacks as buttons, the canvas without its
// decorations.

#include "board_canvas.h"
#include "board_controls.h"
#include "reader_events.h"

#include <QAccessibleWidget>

#include <mutex>

namespace dd {
namespace {

// A spot or a stack: a button whose press is a click.
class AccessibleClickable : public QAccessibleWidget {
public:
    AccessibleClickable(QWidget* control, bool focusable)
        : QAccessibleWidget(control, QAccessible::Button), focusable_(focusable) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Every spot takes the focus from the arrow keys, though only one is a Tab stop.
        state.focusable = focusable_;
        state.focused = widget()->hasFocus();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (focusable_) {
            names << setFocusAction();
        }
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<ClickImage*>(widget())->click();
        } else if (focusable_ && actionName == setFocusAction()) {
            widget()->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    bool focusable_;
};

// A seat's stack: selected while its seat is current; its description tells its checks. It has no
// value for readers: a reader can set no seat's checks, and Qt gives every object with a value
// Increase and Decrease actions that would do nothing here.
class AccessibleStack : public AccessibleClickable {
public:
    explicit AccessibleStack(SeatStack* stack) : AccessibleClickable(stack, true) {}

    QAccessible::State state() const override {
        QAccessible::State state = AccessibleClickable::state();
        state.selectable = true;
        state.selected = static_cast<const SeatStack*>(widget())->isCurrent();
        return state;
    }
};

// The canvas shows a reader the controls that have a name of their own, in the order they lie
// one over the other on the board.
class AccessibleCanvas : public QAccessibleWidget {
public:
    explicit AccessibleCanvas(QWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(namedChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = namedChildren();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(namedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> namedChildren() const {
        QList<QWidget*> named;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && shownToReaders(*control)) {
                named << control;
            }
        }
        return named;
    }
};

QAccessibleInterface* boardAccessibleFactory(const QString&, QObject* object) {
    if (auto* stack = qobject_cast<SeatStack*>(object)) {
        return new AccessibleStack(stack);
    }
    if (auto* coin = qobject_cast<SpotCoin*>(object)) {
        return new AccessibleClickable(coin, true);
    }
    if (auto* canvas = qobject_cast<BoardCanvas*>(object)) {
        return new AccessibleCanvas(canvas);
    }
    return nullptr;
}

}  // namespace

void installBoardAccessibility() {
    static std::once_flag installed;
    // Once: installed again above a handler that passes its events on to the rules, the rules
    // would pass them back to it.
    std::call_once(installed, [] {
        QAccessible::installFactory(boardAccessibleFactory);
        installReaderEvents();
    });
}

}  // namespace dd
