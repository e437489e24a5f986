// SPDX-License-Identifier: MIT
// A list that tells screen readers its current item when it gets the focus.

#include "current_item_list.h"

#include <QAccessible>
#include <QTimer>

namespace dd {

// Told once the focus has settled: Qt tells readers of the list itself after this handler, and
// what a reader hears last is what it takes to have the focus.
void CurrentItemList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (QAccessible::isActive() && hasFocus() && currentRow() >= 0) {
            QAccessibleEvent focused(this, QAccessible::Focus);
            focused.setChild(currentRow());
            QAccessible::updateAccessibility(&focused);
        }
    });
}

}  // namespace dd
