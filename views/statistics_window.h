// SPDX-License-Identifier: MIT
// View, Statistics: each seat's worth after every turn since start-up as a plot in the seat's
// colour, and a table of each seat's evening.
#pragma once

#include "plot_axis.h"
#include "statistics_view.h"
#include "types.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class QTableWidget;

namespace dd {

class NightRecord;
class Table;
class TableCells;
class WorthPlot;

class StatisticsWindow : public QWidget, public StatisticsView {
    Q_OBJECT
public:
    StatisticsWindow(const NightRecord& night, const Table& table, QWidget* board);
    ~StatisticsWindow() override;

    QWidget* widget() override { return this; }
    void follow() override;

    WorthPlot* plot() const { return plot_; }
    QTableWidget* seatTable() const { return seats_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPlot();
    void buildSeatTable();
    void addNewPoints();
    void plotSeat(Seat seat);
    void fitAxes();
    void showSeatRows();

    const NightRecord& night_;
    const Table& table_;
    QWidget* board_;
    WorthPlot* plot_ = nullptr;
    PlotAxis turnAxis_ = axisOver(0, 1);
    PlotAxis worthAxis_ = axisOver(0, 200);
    std::array<std::int64_t, kSeatCount> plottedTurns_{};  // the seat's turns already plotted
    QTableWidget* seats_ = nullptr;
    std::unique_ptr<TableCells> seatCells_;
    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
    bool anyPoint_ = false;
    bool placed_ = false;
};

}  // namespace dd
