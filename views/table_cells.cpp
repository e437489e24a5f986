// SPDX-License-Identifier: MIT
// A table's cells compared with what they show, written and repainted only where they differ.

#include "table_cells.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace dd {
namespace {

// An item whose text, tool-tip and weight the writer keeps without the item's round of variants
// and model signals for each: the writer tells the view of its changes itself. Written any other
// way, the item tells the view as any item does.
class WrittenItem : public QTableWidgetItem {
public:
    // writtenItem casts on this number alone, so no other item class put into such a table may use
    // it.
    static constexpr int kType = QTableWidgetItem::UserType + 1;

    WrittenItem() : QTableWidgetItem(kType) {}

    QTableWidgetItem* clone() const override { return new WrittenItem(*this); }

    QVariant data(int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return text_;
        }
        if (role == Qt::ToolTipRole) {
            return toolTip_.isEmpty() ? QVariant() : QVariant(toolTip_);
        }
        if (role == Qt::FontRole && bold_) {
            // Bold over whatever font the item was given, or over the view's.
            const QVariant given = QTableWidgetItem::data(role);
            if (!given.isValid()) {
                return boldFont();
            }
            QFont font = given.value<QFont>();
            font.setBold(true);
            return font;
        }
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override {
        QString* kept = role == Qt::ToolTipRole                             ? &toolTip_
                        : (role == Qt::DisplayRole || role == Qt::EditRole) ? &text_
                                                                            : nullptr;
        // Other roles stay with the base class, which stores them and tells the view itself. The
        // text and tool-tip bypass its storage, so data() has to answer for them from the same
        // members.
        if (kept == nullptr) {
            QTableWidgetItem::setData(role, value);
            return;
        }
        *kept = value.toString();
        // An item not yet in a table has no view to tell.
        if (QTableWidget* table = tableWidget()) {
            const QModelIndex cell = table->model()->index(table->row(this), table->column(this));
            emit table->model()->dataChanged(cell, cell, {role});
        }
    }

    // These three change the item silently. A caller that wants the change painted has to mark the
    // cell and publish it.
    void write(const QString& text) { text_ = text; }
    void writeToolTip(const QString& toolTip) { toolTip_ = toolTip; }
    void writeBold(bool bold) { bold_ = bold; }

private:
    // Only the weight set: the view's font, in bold.
    static const QVariant& boldFont() {
        static const QVariant bold = [] {
            QFont font;
            font.setBold(true);
            return QVariant(font);
        }();
        return bold;
    }

    QString text_;
    QString toolTip_;
    bool bold_ = false;
};

WrittenItem* writtenItem(QTableWidgetItem* item) {
    return item->type() == WrittenItem::kType ? static_cast<WrittenItem*>(item) : nullptr;
}

}  // namespace

// The column count is read once and turns row and column into an index from then on, so the table
// needs its columns before this object is made.
TableCells::TableCells(QTableWidget& table) : table_(table), columns_(table.columnCount()) {
    QAbstractItemModel* model = table.model();
    // Told before the removal, while the items still exist, so that no pointer to a deleted item
    // is kept. Rows above the first one removed stay known.
    followed_.push_back(
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &table,
                         [this](const QModelIndex&, int first, int) { forgetRowsFrom(first); }));
    // Rows put in or moved shift the items below them; a reset or a change of columns takes
    // them all.
    const auto forget = [this] { forgetAll(); };
    // These signals share one signature, which a braced list needs; those with other parameters
    // are connected one by one below.
    for (const auto reshaped :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::columnsInserted,
          &QAbstractItemModel::columnsRemoved}) {
        followed_.push_back(QObject::connect(model, reshaped, &table, forget));
    }
    followed_.push_back(QObject::connect(model, &QAbstractItemModel::rowsMoved, &table, forget));
    followed_.push_back(
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &table, forget));
    followed_.push_back(
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &table, forget));
}

// The connections hang on the table but capture this object, so they must go with it: a table that
// lives longer would otherwise call into a destroyed writer.
TableCells::~TableCells() {
    for (const QMetaObject::Connection& connection : followed_) {
        QObject::disconnect(connection);
    }
}

// The rows below those taken away move up, their items with them.
void TableCells::forgetRowsFrom(int first) {
    // Cells lie row by row and are added only when first used, hence the limit: with 8 columns,
    // row 2 starts at 16, and if only 10 cells exist there is nothing to forget. The changed flag
    // is left alone, as changed_ still lists the cell until publish clears both.
    const auto from = std::min(cells_.size(), static_cast<std::size_t>(first * columns_));
    for (auto cell = cells_.begin() + static_cast<std::ptrdiff_t>(from); cell != cells_.end();
         ++cell) {
        cell->item = nullptr;
        cell->known = false;
    }
}

void TableCells::forgetAll() {
    forgetRowsFrom(0);
}

// Finds the record of a cell, making its item if the table has none. The reference lasts only
// until a call for a later cell grows cells_. Once the item is held the table is not read again,
// so text written by other code goes unnoticed until the cell is forgotten.
TableCells::Shown& TableCells::shown(int row, int column) {
    const auto index = static_cast<std::size_t>(row * columns_ + column);
    if (index >= cells_.size()) {
        cells_.resize(index + 1);
    }
    Shown& cell = cells_[index];
    if (cell.item != nullptr) {
        return cell;
    }
    QTableWidgetItem* item = table_.item(row, column);
    if (item == nullptr) {
        // A new row, or one taken away and added again: its items are gone.
        item = new WrittenItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (column != 0) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        const QSignalBlocker quiet(table_.model());
        table_.setItem(row, column, item);
        // Values remembered from an item that is gone would make the new, empty one seem to show
        // them already, and the next write would be skipped.
        cell.known = false;
    }
    cell.item = item;
    if (!cell.known) {
        cell.text = item->text();
        cell.toolTip = item->toolTip();
        cell.bold = item->font().bold();
        // An unset foreground reads as a black brush. The invalid colour keeps the two apart, so
        // that black set for the first time is still written.
        const bool coloured = item->data(Qt::ForegroundRole).isValid();
        cell.foreground = coloured ? item->foreground().color() : QColor();
        cell.known = true;
    }
    return cell;
}

// Lists a cell once however many of its properties change before publish; a second entry would
// also break up the runs there, which need each row to follow the last by one.
void TableCells::markChanged(Shown& cell, int row, int column) {
    if (!cell.changed) {
        cell.changed = true;
        changed_.emplace_back(row, column);
    }
}

// Returns whether the text changed. A new tool-tip alone gives false and marks nothing, as it
// alters nothing painted in the cell.
bool TableCells::setText(int row, int column, const QString& text, const QString& toolTip) {
    Shown& cell = shown(row, column);
    WrittenItem* written = writtenItem(cell.item);
    const QSignalBlocker quiet(table_.model());
    if (cell.toolTip != toolTip) {
        cell.toolTip = toolTip;
        written != nullptr ? written->writeToolTip(toolTip) : cell.item->setToolTip(toolTip);
    }
    if (cell.text == text) {
        return false;
    }
    cell.text = text;
    written != nullptr ? written->write(text) : cell.item->setText(text);
    markChanged(cell, row, column);
    return true;
}

void TableCells::setRowBold(int row, bool bold) {
    for (int column = 0; column < columns_; ++column) {
        Shown& cell = shown(row, column);
        if (cell.bold == bold) {
            continue;
        }
        cell.bold = bold;
        if (WrittenItem* written = writtenItem(cell.item)) {
            written->writeBold(bold);
        } else {
            // Starting from the item's own font keeps its family and size; only the weight
            // changes.
            QFont font = cell.item->font();
            font.setBold(bold);
            const QSignalBlocker quiet(table_.model());
            cell.item->setFont(font);
        }
        markChanged(cell, row, column);
    }
}

void TableCells::setForeground(int row, int column, const QColor& colour) {
    Shown& cell = shown(row, column);
    if (cell.foreground == colour) {
        return;
    }
    cell.foreground = colour;
    // The colour is stored by the item's base class, which would signal the model at once;
    // blocked, the change waits for publish.
    const QSignalBlocker quiet(table_.model());
    cell.item->setForeground(colour);
    markChanged(cell, row, column);
}

void TableCells::publish() {
    for (const auto& [row, column] : changed_) {
        // The index is still good for rows removed since they were marked, because forgetting
        // cells does not shrink cells_.
        cells_[static_cast<std::size_t>(row * columns_ + column)].changed = false;
    }
    // Column by column, each run of changed rows told at once.
    std::sort(changed_.begin(), changed_.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    QAbstractItemModel* model = table_.model();
    const int rows = table_.rowCount();
    // Rows 0, 1, 2 and 4 changed in column 1 and row 0 in column 3 give three signals: rows 0 to
    // 2, row 4, then row 0 of column 3. A slot called from here must not write through this
    // object, since changed_ is being walked.
    for (auto run = changed_.begin(); run != changed_.end();) {
        const auto [first, column] = *run;
        auto end = run + 1;
        while (end != changed_.end() && end->second == column &&
               end->first == (end - 1)->first + 1) {
            ++end;
        }
        // Rows may have gone since they were marked: with 5 rows left, a run from 3 to 6 is told
        // as 3 to 4, and one starting at 6 not at all.
        const int last = std::min((end - 1)->first, rows - 1);
        if (first <= last) {
            emit model->dataChanged(model->index(first, column), model->index(last, column));
        }
        run = end;
    }
    changed_.clear();
}

}  // namespace dd
