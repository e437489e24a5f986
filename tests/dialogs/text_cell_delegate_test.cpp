// SPDX-License-Identifier: MIT
// The odds and statistics tables' cell painter: the same pixels as the style's own painter, and
// a text shown again is not laid out again.
#include "text_cell_delegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace dd::test {
namespace {

struct SampleCell {
    const char* text;
    Qt::Alignment alignment;
    bool bold;
    QColor colour;  // invalid: the table's text colour
};

// Cells as the two windows fill them: names on the left, numbers on the right, marked rows in
// bold, a seat's name in its colour, empty cells, and one text too wide for its column.
const SampleCell kSampleCells[][3] = {
    {{"Ace bet", Qt::AlignLeft | Qt::AlignVCenter, false, {}},
     {"188/2550", Qt::AlignRight | Qt::AlignVCenter, false, {}},
     {"+2.50", Qt::AlignRight | Qt::AlignVCenter, false, {}}},
    {{"Seven & Eight", Qt::AlignLeft | Qt::AlignVCenter, true, {}},
     {"1/3", Qt::AlignRight | Qt::AlignVCenter, true, {}},
     {"2 coppered", Qt::AlignRight | Qt::AlignVCenter, true, {}}},
    {{"Cherry", Qt::AlignLeft | Qt::AlignVCenter, false, QColor(168, 0, 0)},
     {"", Qt::AlignRight | Qt::AlignVCenter, false, {}},
     {"-1000000", Qt::AlignRight | Qt::AlignVCenter, false, {}}},
    {{"Odd card bet", Qt::AlignLeft | Qt::AlignVCenter, false, {}},
     {"a text much wider than its column", Qt::AlignRight | Qt::AlignVCenter, false, {}},
     {"0", Qt::AlignHCenter | Qt::AlignVCenter, false, {}}},
};

class TextCellDelegateTest : public testing::Test {
protected:
    TextCellDelegateTest() : table_(4, 3) {
        table_.verticalHeader()->hide();
        table_.setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                const SampleCell& sample = kSampleCells[row][column];
                auto* item = new QTableWidgetItem(QString::fromUtf8(sample.text));
                item->setTextAlignment(sample.alignment);
                QFont font = item->font();
                font.setBold(sample.bold);
                item->setFont(font);
                if (sample.colour.isValid()) {
                    item->setForeground(sample.colour);
                }
                table_.setItem(row, column, item);
            }
        }
        table_.resize(360, 160);
        table_.setColumnWidth(1, 70);
        table_.selectRow(3);
        table_.show();
        QApplication::processEvents();
    }

    QImage painted() { return table_.grab().toImage(); }

    QTableWidget table_;
};

// Drawn as pictures the first time, and copied from them the next.
TEST_F(TextCellDelegateTest, PaintsTheCellsAsTheStyleDoes) {
    const QImage byStyle = painted();
    auto* delegate = new TextCellDelegate(&table_);
    table_.setItemDelegate(delegate);
    EXPECT_EQ(painted(), byStyle);
    const int drawn = delegate->cellsDrawn();
    EXPECT_EQ(drawn, 4 * 3 - 1) << "every cell but the current one, which shows its focus";
    EXPECT_EQ(painted(), byStyle);
    EXPECT_EQ(delegate->cellsDrawn(), drawn);

    table_.clearSelection();
    const QImage unselected = painted();
    table_.setItemDelegate(new QStyledItemDelegate(&table_));
    EXPECT_EQ(painted(), unselected);
}

// The grid filled beside each cell lies where the view strokes it, in its colour: between the
// cells, with or without the headers along the edges, and in a table laid out from the right.
TEST_F(TextCellDelegateTest, PaintsTheGridAsTheViewDoes) {
    for (const bool headed : {true, false}) {
        table_.horizontalHeader()->setVisible(headed);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            table_.setLayoutDirection(direction);
            table_.setGridStyle(Qt::SolidLine);
            table_.setItemDelegate(new TextCellDelegate(&table_));
            const QImage byView = painted();
            table_.setItemDelegate(
                new TextCellDelegate(&table_, TextCellDelegate::GridLines::BesideEachCell));
            EXPECT_EQ(table_.gridStyle(), Qt::NoPen) << "the view would draw its lines as well";
            EXPECT_EQ(painted(), byView)
                << (headed ? "headed, " : "no headers, ")
                << (direction == Qt::LeftToRight ? "left to right" : "right to left");
        }
    }
}

// Every sample cell, in its weight and alignment, and each again as a column sizes it: the
// columns fitted to the delegate's sizes hold what the style would need.
TEST_F(TextCellDelegateTest, SizesTheCellsAsTheStyleDoes) {
    const TextCellDelegate delegate(&table_);
    const QStyledItemDelegate style;
    const QStyleOptionViewItem sizing;  // as a view sizes its columns: no cell to fit in
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QModelIndex cell = table_.model()->index(row, column);
            QStyleOptionViewItem option = sizing;
            option.widget = &table_;
            option.font = table_.font();
            EXPECT_EQ(delegate.sizeHint(option, cell), style.sizeHint(option, cell))
                << kSampleCells[row][column].text;
        }
    }
    const QAbstractItemView& view = table_;  // the column's size, public on the view's base
    for (int column = 0; column < 3; ++column) {
        const int fitted = view.sizeHintForColumn(column);
        table_.setItemDelegate(new QStyledItemDelegate(&table_));
        EXPECT_EQ(fitted, view.sizeHintForColumn(column)) << "column " << column;
        table_.setItemDelegate(new TextCellDelegate(&table_));
    }
}

// Figures are drawn from their glyphs and never laid out; other texts are laid out once.
TEST_F(TextCellDelegateTest, LaysOutEachTextOnce) {
    auto* delegate = new TextCellDelegate(&table_);
    table_.setItemDelegate(delegate);
    painted();
    const int laidOut = delegate->textsLaidOut();
    EXPECT_GT(laidOut, 0);
    painted();
    EXPECT_EQ(delegate->textsLaidOut(), laidOut);

    table_.item(0, 2)->setText(QStringLiteral("-3.53"));
    painted();
    EXPECT_EQ(delegate->textsLaidOut(), laidOut);

    table_.item(0, 1)->setText(QStringLiteral("2 coppered"));  // shown elsewhere, but in bold
    painted();
    EXPECT_EQ(delegate->textsLaidOut(), laidOut + 1);
}

}  // namespace
}  // namespace dd::test
