// SPDX-License-Identifier: MIT
// The statistics window that the board opened from its library, reached through Qt's own
// classes: the window's class lives in that library, and a test's copy of it would be another
// class that no cast finds.
#pragma once

#include "types.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTableWidget>
#include <QWidget>

namespace dd::test {

class StatisticsParts {
public:
    explicit StatisticsParts(QWidget* window) : window_(window) {}

    // nullptr until the first View, Statistics.
    QWidget* window() const { return window_; }
    bool isVisible() const { return window_ != nullptr && window_->isVisible(); }
    QChart* chart() const {
        return window_->findChild<QChartView*>(QStringLiteral("ChartWorth"))->chart();
    }
    // The plot's series, one a seat in the seats' order.
    QLineSeries* series(Seat seat) const {
        return qobject_cast<QLineSeries*>(chart()->series().value(seat));
    }
    QTableWidget* seatTable() const {
        return window_->findChild<QTableWidget*>(QStringLiteral("TableStatistics"));
    }

private:
    QWidget* window_;
};

inline StatisticsParts statisticsOf(const QWidget& board) {
    return StatisticsParts(board.findChild<QWidget*>(QStringLiteral("StatisticsWindow")));
}

}  // namespace dd::test
