// SPDX-License-Identifier: MIT
// An accessibility event given to the platform's bridge, past any update handler.

#include "reader_bridge.h"

#include <QAccessible>

#include <optional>

namespace dd {
namespace {

// The change that undoes a table's rows or columns coming or going, or nothing.
std::optional<QAccessibleTableModelChangeEvent::ModelChangeType> undoing(
    QAccessibleTableModelChangeEvent::ModelChangeType change) {
    using Change = QAccessibleTableModelChangeEvent;
    switch (change) {
        case Change::RowsInserted:
            return Change::RowsRemoved;
        case Change::RowsRemoved:
            return Change::RowsInserted;
        case Change::ColumnsInserted:
            return Change::ColumnsRemoved;
        case Change::ColumnsRemoved:
            return Change::ColumnsInserted;
        default:
            return std::nullopt;
    }
}

// Qt moves a table's cached headers for rows or columns that came or went before it calls the
// handler, and once more when the handler hands the event back; undone first, they move once.
void undoTableChange(QAccessibleEvent* event) {
    QAccessibleInterface* table = event->accessibleInterface();
    if (event->type() != QAccessible::TableModelChanged || table == nullptr ||
        table->tableInterface() == nullptr) {
        return;
    }
    const auto& change = static_cast<const QAccessibleTableModelChangeEvent&>(*event);
    const auto undo = undoing(change.modelChangeType());
    if (!undo) {
        return;
    }
    QAccessibleTableModelChangeEvent undone(table, *undo);
    undone.setFirstRow(change.firstRow());
    undone.setLastRow(change.lastRow());
    undone.setFirstColumn(change.firstColumn());
    undone.setLastColumn(change.lastColumn());
    table->tableInterface()->modelChange(&undone);
}

}  // namespace

void tellReaderBridge(QAccessibleEvent* event) {
    undoTableChange(event);
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

}  // namespace dd
