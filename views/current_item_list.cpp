// SPDX-License-Identifier: MIT
// A list that tells screen readers its current item when it gets the focus.

#include "current_item_list.h"

#include <QAccessible>

namespace dd {

void CurrentItemList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (QAccessible::isActive() && currentRow() >= 0) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(currentRow());
        QAccessible::updateAccessibility(&focused);
    }
}

}  // namespace dd
