// SPDX-License-Identifier: MIT
// Fitting a table's columns to their texts.

#include "column_fitter.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace dd {

// The model's signals only note what changed; the measuring waits for fit(), so many changes cost
// one pass. Sizing reserved_ here lets reserve() be called before the first fit.
ColumnFitter::ColumnFitter(QTableWidget& table)
    : QObject(&table), table_(table), reserved_(static_cast<std::size_t>(table.columnCount())) {
    QAbstractItemModel* model = table.model();
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::cellsChanged);
    // A change of shape can move cells away from the rows and columns noted in changedCells_, so
    // it asks for a full fit.
    for (const auto reshaped :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
          &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved}) {
        connect(model, reshaped, this, &ColumnFitter::everythingChanged);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::everythingChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::everythingChanged);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::everythingChanged);
}

// Text and weight alone are the key, so cells that share both get one width, whatever else sets
// them apart. The grid line is not included; fitColumn adds it.
int ColumnFitter::cellWidth(int row, int column) {
    const QTableWidgetItem* item = table_.item(row, column);
    if (item == nullptr || item->text().isEmpty()) {
        return 0;
    }
    QHash<QString, int>& widths = item->font().bold() ? boldWidths_ : plainWidths_;
    const auto known = widths.constFind(item->text());
    if (known != widths.constEnd()) {
        return *known;
    }
    const int width = table_.sizeHintForIndex(table_.model()->index(row, column)).width();
    widths.insert(item->text(), width);
    return width;
}

void ColumnFitter::reserve(int column, const QStringList& texts, bool bold) {
    QFont font = table_.font();
    font.setBold(bold);
    const QFontMetrics metrics(font);
    // The style's margin on each side of a cell's text, and the grid line.
    const int margins =
        2 * (table_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table_) + 1) +
        (table_.showGrid() ? 1 : 0);
    // Repeated calls only ever widen the reserve. A column the table did not have at the last
    // sizing makes at() throw std::out_of_range.
    int& widest = reserved_.at(static_cast<std::size_t>(column));
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text) + margins);
    }
    // Without this, fit() would pass over a column none of whose cells changed.
    everything_ = true;
}

void ColumnFitter::cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            // A cell may be noted more than once; the second time fit() finds its width already
            // stored.
            changedCells_.emplace_back(row, column);
        }
    }
}

bool ColumnFitter::fit() {
    // Stored widths hold for one font only, so a new table font empties both caches.
    if (table_.font() != measuredFont_) {
        measuredFont_ = table_.font();
        plainWidths_.clear();
        boldWidths_.clear();
        everything_ = true;
    }
    // The counts are compared as well because the index into widths_ below depends on them.
    if (everything_ || table_.rowCount() != rows_ || table_.columnCount() != columns_) {
        return fitEverything();
    }
    std::vector<bool> changedColumns(static_cast<std::size_t>(columns_));
    for (const auto& [row, column] : changedCells_) {
        // With 4 columns, row 2, column 1 is cell 2 * 4 + 1 = 9.
        const auto cell = static_cast<std::size_t>(row * columns_ + column);
        const int width = cellWidth(row, column);
        if (widths_[cell] != width) {
            widths_[cell] = width;
            // A narrower cell marks its column too, so that the column can shrink.
            changedColumns[static_cast<std::size_t>(column)] = true;
        }
    }
    changedCells_.clear();
    bool resized = false;
    for (int column = 0; column < columns_; ++column) {
        if (changedColumns[static_cast<std::size_t>(column)]) {
            // fitColumn stands first so that it runs for every marked column; the other way round,
            // || would skip it after the first resize.
            resized = fitColumn(column) || resized;
        }
    }
    return resized;
}

bool ColumnFitter::fitEverything() {
    everything_ = false;
    changedCells_.clear();
    rows_ = table_.rowCount();
    columns_ = table_.columnCount();
    // Resizing keeps the reserves already made and gives new columns 0.
    reserved_.resize(static_cast<std::size_t>(columns_));
    headings_.resize(static_cast<std::size_t>(columns_));
    widths_.assign(static_cast<std::size_t>(rows_ * columns_), 0);
    bool resized = false;
    for (int column = 0; column < columns_; ++column) {
        headings_[static_cast<std::size_t>(column)] =
            table_.horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < rows_; ++row) {
            widths_[static_cast<std::size_t>(row * columns_ + column)] = cellWidth(row, column);
        }
        resized = fitColumn(column) || resized;
    }
    return resized;
}

// Takes the widest of heading, reserve and cells. The grid line is added to cells only, as
// reserve() has counted it already: with a heading of 40, no reserve and a widest cell of 52, a
// table with a grid gets 53.
bool ColumnFitter::fitColumn(int column) {
    const auto at = static_cast<std::size_t>(column);
    const int grid = table_.showGrid() ? 1 : 0;
    int width = std::max(headings_[at], reserved_[at]);
    for (int row = 0; row < rows_; ++row) {
        width = std::max(width, widths_[static_cast<std::size_t>(row * columns_ + column)] + grid);
    }
    QHeaderView* header = table_.horizontalHeader();
    if (header->sectionSize(column) == width) {
        return false;
    }
    header->resizeSection(column, width);
    return true;
}

}  // namespace dd
