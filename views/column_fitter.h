// SPDX-License-Identifier: MIT
// Keeps every column of a table as wide as its widest text, after every change: the style
// measures each distinct text once, where the view's own fitting has it lay out every cell anew.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QTableWidget;

namespace dd {

class ColumnFitter {
public:
    explicit ColumnFitter(QTableWidget& table) : table_(table) {}

    // The column is never narrower than these texts in this weight: texts it shows later, such
    // as the calls of the last turn, find it wide enough already, and it does not jump.
    void reserve(int column, const QStringList& texts, bool bold);
    void fit();

private:
    // The width the style gives the cell, measured once for each text in each weight.
    int cellWidth(int row, int column);

    QTableWidget& table_;
    QHash<QString, int> plainWidths_;
    QHash<QString, int> boldWidths_;
    QHash<int, int> reserved_;
};

}  // namespace dd
