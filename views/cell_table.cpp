// SPDX-License-Identifier: MIT
// Repainting the cells of a change, and no others.

#include "cell_table.h"

#include <QAccessible>

namespace dd {

void CellTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
    // A single cell goes the view's own way; these tables show text and open no editors, so a
    // range has nothing else to bring up to date.
    if (topLeft == bottomRight || !topLeft.isValid() || !bottomRight.isValid()) {
        QTableWidget::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QRect area = visualRect(topLeft).united(visualRect(bottomRight)) & viewport()->rect();
    if (isVisible() && !area.isEmpty()) {
        viewport()->update(area);
    }
    // Screen readers are told of the change as the view tells them.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this,
                                                 QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(topLeft.row());
        changed.setFirstColumn(topLeft.column());
        changed.setLastRow(bottomRight.row());
        changed.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace dd
