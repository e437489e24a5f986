// SPDX-License-Identifier: MIT
// The statistics window that the board opened from its library, reached through Qt's own
// classes: the window's class lives in that library, and a test's copy of it would be another
// class that no cast finds. Its plot is read through the properties and methods it declares to
// Qt's meta-object system.
#pragma once

#include "types.h"

#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>

namespace dd::test {

class StatisticsParts {
public:
    explicit StatisticsParts(QWidget* window) : window_(window) {}

    // nullptr until the first View, Statistics.
    QWidget* window() const { return window_; }
    bool isVisible() const { return window_ != nullptr && window_->isVisible(); }
    QWidget* plot() const { return window_->findChild<QWidget*>(QStringLiteral("PlotWorth")); }
    // The seat's plotted points: each a turn and the seat's worth after it.
    QList<QPointF> line(Seat seat) const {
        QList<QPointF> points;
        QMetaObject::invokeMethod(plot(), "line", Q_RETURN_ARG(QList<QPointF>, points),
                                  Q_ARG(int, seat));
        return points;
    }
    QStringList legendNames() const { return plot()->property("legendNames").toStringList(); }
    QRect plotArea() const { return plot()->property("plotArea").toRect(); }
    // Each axis' lowest and highest value, and its ticks.
    QList<double> turnRange() const { return numbers("turnRange"); }
    QList<double> worthRange() const { return numbers("worthRange"); }
    QList<double> turnTicks() const { return numbers("turnTicks"); }
    QList<double> worthTicks() const { return numbers("worthTicks"); }
    QTableWidget* seatTable() const {
        return window_->findChild<QTableWidget*>(QStringLiteral("TableStatistics"));
    }

private:
    QList<double> numbers(const char* property) const {
        return plot()->property(property).value<QList<double>>();
    }

    QWidget* window_;
};

inline StatisticsParts statisticsOf(const QWidget& board) {
    return StatisticsParts(board.findChild<QWidget*>(QStringLiteral("StatisticsWindow")));
}

}  // namespace dd::test
