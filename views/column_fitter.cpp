// SPDX-License-Identifier: MIT
// Fitting a table's columns to their texts.

#include "column_fitter.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace dd {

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
    int widest = reserved_.value(column);
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text) + margins);
    }
    reserved_.insert(column, widest);
}

void ColumnFitter::fit() {
    QHeaderView* header = table_.horizontalHeader();
    const int grid = table_.showGrid() ? 1 : 0;
    for (int column = 0; column < table_.columnCount(); ++column) {
        int width = std::max(header->sectionSizeHint(column), reserved_.value(column));
        for (int row = 0; row < table_.rowCount(); ++row) {
            width = std::max(width, cellWidth(row, column) + grid);
        }
        if (header->sectionSize(column) != width) {
            header->resizeSection(column, width);
        }
    }
}

}  // namespace dd
