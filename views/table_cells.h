// SPDX-License-Identifier: MIT
// Writes a table's cells only where they change, and has the view repaint only those cells:
// the odds and the statistics change dozens of cells a turn, and a write that changes nothing
// repaints nothing.
#pragma once

#include <QColor>
#include <QMetaObject>
#include <QString>

#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace dd {

class TableCells {
public:
    // The first column's texts lie to the left, the others' (figures) to the right.
    explicit TableCells(QTableWidget& table);
    ~TableCells();
    TableCells(const TableCells&) = delete;
    TableCells& operator=(const TableCells&) = delete;

    // The cell's text and its tool-tip (a tool-tip alone repaints nothing); true when the text
    // changed.
    bool setText(int row, int column, const QString& text, const QString& toolTip = {});
    void setRowBold(int row, bool bold);
    void setForeground(int row, int column, const QColor& colour);

    // Tells the view of the cells whose text, weight or colour changed since the last call, a
    // column's run of neighbouring cells at a time (a CellTable repaints just those).
    void publish();

private:
    struct Shown {
        // Kept while its row stays: looking an item up in the table costs more than the rest
        // of a write that changes nothing.
        QTableWidgetItem* item = nullptr;
        QString text;
        QString toolTip;
        QColor foreground;  // invalid: the palette's
        bool bold = false;
        bool known = false;  // read from the item once, then kept as it is written
        bool changed = false;
    };

    // The cell as shown, its item made if it has none.
    Shown& shown(int row, int column);
    void markChanged(Shown& cell, int row, int column);
    // The table took away or moved the items of these rows, or of all.
    void forgetRowsFrom(int first);
    void forgetAll();

    QTableWidget& table_;
    int columns_ = 0;
    std::vector<Shown> cells_;  // row by row
    std::vector<std::pair<int, int>> changed_;
    std::vector<QMetaObject::Connection> followed_;
};

}  // namespace dd
