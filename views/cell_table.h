// SPDX-License-Identifier: MIT
// A table widget that repaints only the cells a change spans: Qt repaints the whole of a table
// for a change to more than one cell, and the odds and statistics tables report a turn's changes
// a column's run of cells at a time. For tables of text that open no editors.
#pragma once

#include <QTableWidget>

namespace dd {

class CellTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
};

}  // namespace dd
