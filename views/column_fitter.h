// SPDX-License-Identifier: MIT
// Keeps every column of a table as wide as its widest text, after every change: the style
// measures each distinct text once, where the view's own fitting has it lay out every cell anew,
// and only the cells the model reports changed are looked at again.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QModelIndex;
class QTableWidget;

namespace dd {

class ColumnFitter : public QObject {
public:
    // Kept by the table, as it follows the table's model.
    explicit ColumnFitter(QTableWidget& table);

    // The column is never narrower than these texts in this weight: texts it shows later, such
    // as the calls of the last turn, find it wide enough already, and it does not jump.
    void reserve(int column, const QStringList& texts, bool bold);
    // Fits the columns with a cell changed since the last fit; a column whose widest text is
    // as wide as before keeps its width and the view lays nothing out again. True when a
    // column's width changed.
    bool fit();

private:
    void cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void everythingChanged() { everything_ = true; }
    bool fitEverything();
    bool fitColumn(int column);
    // The width the style gives the cell, measured once for each text in each weight.
    int cellWidth(int row, int column);

    QTableWidget& table_;
    QHash<QString, int> plainWidths_;
    QHash<QString, int> boldWidths_;
    QFont measuredFont_;
    std::vector<int> reserved_;
    std::vector<int> headings_;  // each heading's own width
    std::vector<int> widths_;    // each cell's width, row by row
    int rows_ = 0;
    int columns_ = 0;
    bool everything_ = true;
    std::vector<std::pair<int, int>> changedCells_;
};

}  // namespace dd
