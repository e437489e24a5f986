// SPDX-License-Identifier: MIT
// View, Statistics: each seat's worth after every turn since start-up as a plot in the seat's
// colour, and a table of each seat's evening.
#pragma once

#include "statistics_view.h"
#include "types.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class QChart;
class QChartView;
class QLineSeries;
class QRectF;
class QTableWidget;
class QValueAxis;

namespace dd {

class NightRecord;
class Table;
class TableCells;

class StatisticsWindow : public QWidget, public StatisticsView {
    Q_OBJECT
public:
    StatisticsWindow(const NightRecord& night, const Table& table, QWidget* board);
    ~StatisticsWindow() override;

    QWidget* widget() override { return this; }
    void follow() override;

    QChart* chart() const { return chart_; }
    QLineSeries* series(Seat seat) const { return series_[seat]; }
    QTableWidget* seatTable() const { return seats_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildChart();
    void buildSeatTable();
    void addNewPoints();
    void plotSeat(Seat seat);
    void fitAxes();
    void showSeatRows();
    void makeRoomForAxisTitles(const QRectF& plotArea);

    const NightRecord& night_;
    const Table& table_;
    QWidget* board_;
    QChart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QValueAxis* turnAxis_ = nullptr;
    QValueAxis* worthAxis_ = nullptr;
    std::array<QLineSeries*, kSeatCount> series_{};
    std::array<std::int64_t, kSeatCount> plottedTurns_{};  // the seat's turns already plotted
    std::array<bool, kSeatCount> named_{};                 // the seat's legend marker is shown
    QTableWidget* seats_ = nullptr;
    std::unique_ptr<TableCells> seatCells_;
    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
    bool anyPoint_ = false;
    bool placed_ = false;
};

}  // namespace dd
