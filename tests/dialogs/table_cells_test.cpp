// SPDX-License-Identifier: MIT
// The tables' cell writer keeps each cell's item between writes: it must follow the table when
// rows go and come back, when they are moved or the table is emptied, and report each change
// once.

#include "table_cells.h"

#include "cell_table.h"

#include <QApplication>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dd::test {
namespace {

QString shown(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item == nullptr ? QStringLiteral("(none)") : item->text();
}

// Each way the table can take its items away from under the writer, then the same texts
// written again: they must reach the table's new items, and count as changes.
TEST(TableCellsTest, WritesReachTheTablesItemsAfterItsRowsChange) {
    const struct {
        const char* name;
        std::function<void(QTableWidget&)> reshape;
    } cases[] = {
        {"rows taken away and added again",
         [](QTableWidget& table) {
             table.setRowCount(1);
             table.setRowCount(3);
         }},
        {"a row put in at the top", [](QTableWidget& table) { table.insertRow(0); }},
        {"a row taken from the top", [](QTableWidget& table) { table.removeRow(0); }},
        {"the contents cleared", [](QTableWidget& table) { table.clearContents(); }},
        {"the table cleared",
         [](QTableWidget& table) {
             table.clear();
             table.setRowCount(3);
         }},
        {"sorted", [](QTableWidget& table) { table.sortItems(1, Qt::DescendingOrder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTableWidget table(3, 2);
        TableCells cells(table);
        for (int row = 0; row < 3; ++row) {
            cells.setText(row, 0, QStringLiteral("row %1").arg(row));
            cells.setText(row, 1, QString::number(row));
        }
        cells.publish();
        c.reshape(table);
        QSignalSpy reports(table.model(), &QAbstractItemModel::dataChanged);
        for (int row = 0; row < table.rowCount(); ++row) {
            cells.setText(row, 0, QStringLiteral("row %1").arg(row));
            cells.setText(row, 1, QString::number(row));
            cells.setRowBold(row, row == 1);
        }
        cells.publish();
        for (int row = 0; row < table.rowCount(); ++row) {
            EXPECT_EQ(shown(table, row, 0), QStringLiteral("row %1").arg(row)) << "row " << row;
            EXPECT_EQ(shown(table, row, 1), QString::number(row)) << "row " << row;
            EXPECT_EQ(table.item(row, 1)->font().bold(), row == 1) << "row " << row;
        }
        // No more reports than cells, each cell at most once.
        EXPECT_LE(reports.count(), 2 * table.rowCount());
    }
}

TEST(TableCellsTest, AWriteThatChangesNothingReportsNothing) {
    QTableWidget table(2, 2);
    TableCells cells(table);
    cells.setText(0, 1, QStringLiteral("1/3"));
    cells.setRowBold(1, true);
    cells.publish();
    QSignalSpy reports(table.model(), &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(cells.setText(0, 1, QStringLiteral("1/3"), QStringLiteral("exactly 1/3")));
    cells.setRowBold(1, true);
    cells.publish();
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(table.item(0, 1)->toolTip(), QStringLiteral("exactly 1/3"));
}

// Each column's run of neighbouring changed cells is one report, and the table repaints that
// run's rectangle and nothing else.
TEST(TableCellsTest, ReportsEachRunOfChangedCellsOnceAndTheTableRepaintsOnlyIt) {
    CellTable table(6, 2);
    TableCells cells(table);
    table.resize(240, 320);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    struct RepaintWatch : QObject {
        QRegion repainted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                repainted += static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } watch;
    table.viewport()->installEventFilter(&watch);
    QApplication::processEvents();
    watch.repainted = {};

    QSignalSpy reports(table.model(), &QAbstractItemModel::dataChanged);
    for (const int row : {4, 1, 2, 3}) {
        cells.setText(row, 1, QStringLiteral("1/%1").arg(row));
    }
    cells.setRowBold(0, true);
    cells.publish();
    QApplication::processEvents();

    const auto index = [&table](int row, int column) { return table.model()->index(row, column); };
    const std::vector<std::pair<QModelIndex, QModelIndex>> expected = {{index(0, 0), index(0, 0)},
                                                                       {index(0, 1), index(4, 1)}};
    ASSERT_EQ(reports.count(), 2);
    QRegion runs;
    for (int report = 0; report < 2; ++report) {
        const QModelIndex first = reports.at(report).at(0).toModelIndex();
        const QModelIndex last = reports.at(report).at(1).toModelIndex();
        EXPECT_EQ(std::pair(first, last), expected.at(static_cast<std::size_t>(report)));
        runs += table.visualRect(first).united(table.visualRect(last));
    }
    EXPECT_EQ(watch.repainted, runs);
    EXPECT_NE(watch.repainted, QRegion(table.viewport()->rect())) << "the whole table repainted";
}

// The writer's items keep their texts without the item's own signals; written as any item is,
// they still tell the view, once.
TEST(TableCellsTest, ItsItemsWrittenAsAnyItemTellTheView) {
    QTableWidget table(1, 1);
    TableCells cells(table);
    cells.setText(0, 0, QStringLiteral("1/3"), QStringLiteral("exactly 1/3"));
    cells.publish();
    QTableWidgetItem* item = table.item(0, 0);
    EXPECT_EQ(table.model()->index(0, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("exactly 1/3"));
    QSignalSpy reports(table.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy changedItems(&table, &QTableWidget::itemChanged);
    item->setText(QStringLiteral("2/3"));
    item->setToolTip(QStringLiteral("exactly 2/3"));
    EXPECT_EQ(table.model()->index(0, 0).data().toString(), QStringLiteral("2/3"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("exactly 2/3"));
    EXPECT_EQ(reports.count(), 2);
    EXPECT_EQ(changedItems.count(), 2);
    std::unique_ptr<QTableWidgetItem> copy(item->clone());
    EXPECT_EQ(copy->text(), QStringLiteral("2/3"));
}

// The odds window's writers go before its tables: a table that outlives its writer, or goes
// first, reaches no writer that is gone.
TEST(TableCellsTest, ATableOutlivesItsWriter) {
    auto table = std::make_unique<QTableWidget>(2, 2);
    {
        TableCells cells(*table);
        cells.setText(0, 0, QStringLiteral("Ace"));
    }
    table->setRowCount(0);
    table->clear();
    EXPECT_EQ(table->rowCount(), 0);
}

}  // namespace
}  // namespace dd::test
