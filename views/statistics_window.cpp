// SPDX-License-Identifier: MIT
// View, Statistics: each seat's worth after every turn and its evening's totals.

#include "statistics_window.h"

#include "betting_layout.h"
#include "cell_table.h"
#include "night_record.h"
#include "seat_colours.h"
#include "table.h"
#include "table_cells.h"
#include "text_cell_delegate.h"
#include "window_placement.h"
#include "worth_plot.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace dd {
namespace {

enum SeatColumn { kSeatName, kTurns, kWon, kLost, kSplits, kBest, kWorst, kWorthNow };
constexpr int kSeatColumns = 8;
constexpr int kGap = 8;
constexpr std::size_t kMostPointsPlotted = 64;

QString signedText(std::int64_t amount) {
    return amount > 0 ? QStringLiteral("+%1").arg(amount) : QString::number(amount);
}

}  // namespace

StatisticsWindow::StatisticsWindow(const NightRecord& night, const Table& table, QWidget* board)
    : QWidget(board, Qt::Window), night_(night), table_(table), board_(board) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    buildPlot();
    buildSeatTable();
    seatCells_ = std::make_unique<TableCells>(*seats_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plot_, 1);
    layout->addWidget(seats_);
    resize(640, 600);
    layout->activate();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::buildPlot() {
    plot_ = new WorthPlot({tr("Each player's worth after every turn"), tr("Turns since start-up"),
                           tr("Worth in checks")},
                          this);
    plot_->setObjectName(QStringLiteral("PlotWorth"));
    plot_->setAccessibleName(tr("Plot of each player's worth after every turn"));
}

void StatisticsWindow::buildSeatTable() {
    seats_ = new CellTable(0, kSeatColumns, this);
    seats_->setObjectName(QStringLiteral("TableStatistics"));
    seats_->setAccessibleName(tr("Each player's evening"));
    seats_->setHorizontalHeaderLabels({tr("Player"), tr("Turns settled"), tr("Checks won"),
                                       tr("Checks lost"), tr("Lost to splits"), tr("Best turn"),
                                       tr("Worst turn"), tr("Worth now")});
    seats_->verticalHeader()->hide();
    seats_->setItemDelegate(
        new TextCellDelegate(seats_, TextCellDelegate::GridLines::BesideEachCell));
    seats_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = seats_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the window's width equally, but never so narrowly that a heading is
    // cut: in German, Spanish and French the headings are longer than in English.
    int widest = 0;
    for (int column = 0; column < kSeatColumns; ++column) {
        widest = std::max(widest, header->sectionSizeHint(column));
    }
    seats_->setMinimumWidth(kSeatColumns * widest + 2 * seats_->frameWidth());
    // Room for every seat's row, which a chart grown for a large font does not take.
    seats_->setFixedHeight(seats_->horizontalHeader()->sizeHint().height() +
                           kSeatCount * seats_->verticalHeader()->defaultSectionSize() + kGap);
}

void StatisticsWindow::follow() {
    if (!isVisible()) {
        return;
    }
    addNewPoints();
    fitAxes();
    showSeatRows();
}

void StatisticsWindow::addNewPoints() {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const std::int64_t settled = night_.seat(seat).turnsSettled;
        if (plottedTurns_[seat] != settled) {
            plottedTurns_[seat] = settled;
            plotSeat(seat);
        }
    }
}

void StatisticsWindow::plotSeat(Seat seat) {
    // A long evening is drawn from every stride-th point the record keeps and the last one, so
    // that the plot holds at most about kMostPointsPlotted points a seat; the table keeps the
    // exact totals.
    const auto& worth = night_.seat(seat).worth;
    std::size_t stride = 1;
    while (worth.size() / stride > kMostPointsPlotted) {
        stride *= 2;
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(worth.size() / stride + 2));
    const auto plot = [&](const WorthPoint& kept) {
        points.append(QPointF(static_cast<qreal>(kept.turn), kept.worth));
        lowest_ = anyPoint_ ? std::min(lowest_, kept.worth) : kept.worth;
        highest_ = anyPoint_ ? std::max(highest_, kept.worth) : kept.worth;
        anyPoint_ = true;
    };
    for (std::size_t i = 0; i < worth.size(); i += stride) {
        plot(worth[i]);
    }
    if ((worth.size() - 1) % stride != 0) {
        plot(worth.back());
    }
    plot_->setLine(seat, std::move(points));
}

void StatisticsWindow::fitAxes() {
    // A new range draws the plot's frame again: the turn axis reaches a little past the last
    // turn and moves on only once play passes its end.
    const std::int64_t turns = std::max<std::int64_t>(night_.turnsPlayed(), 1);
    if (static_cast<double>(turns) > turnAxis_.max) {
        turnAxis_ = axisOver(0, static_cast<double>(turns + std::max<std::int64_t>(5, turns / 10)));
    }
    // A margin of a tenth each side; refitted only once a worth leaves it or it grows too loose.
    const double margin = std::max<double>(10, (highest_ - lowest_) / 10.0);
    const double low = anyPoint_ ? lowest_ - margin : 0;
    const double high = anyPoint_ ? highest_ + margin : 200;
    const bool outside = lowest_ < worthAxis_.min || highest_ > worthAxis_.max;
    const bool loose = worthAxis_.max - worthAxis_.min > 2 * (high - low);
    if (!anyPoint_ || outside || loose) {
        worthAxis_ = axisOver(low, high);
    }
    plot_->setAxes(turnAxis_, worthAxis_);
}

void StatisticsWindow::showSeatRows() {
    std::vector<Seat> shown;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (table_.settings().seatOccupied[seat] || night_.seat(seat).turnsSettled > 0) {
            shown.push_back(seat);
        }
    }
    seats_->setRowCount(static_cast<int>(shown.size()));
    for (int row = 0; row < seats_->rowCount(); ++row) {
        const Seat seat = shown[static_cast<std::size_t>(row)];
        const SeatNight& night = night_.seat(seat);
        const bool settled = night.turnsSettled > 0;
        TableCells& cells = *seatCells_;
        cells.setText(row, kSeatName, QString::fromStdString(SeatColourName(seat)));
        cells.setText(row, kTurns, QString::number(night.turnsSettled));
        cells.setText(row, kWon, QString::number(night.won));
        cells.setText(row, kLost, QString::number(night.lost));
        cells.setText(row, kSplits, QString::number(night.lostToSplits));
        cells.setText(row, kBest, settled ? signedText(night.bestTurn) : QString());
        cells.setText(row, kWorst, settled ? signedText(night.worstTurn) : QString());
        cells.setText(row, kWorthNow, QString::number(table_.SeatWorth(seat)));
        cells.setForeground(row, kSeatName, seatColour(seat).darker(seat == 0 ? 150 : 110));
    }
    seatCells_->publish();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        const QRect board = board_->frameGeometry();
        // Below a maximised board there is no room: the window then lies over its edge.
        moveInsideScreen(*this, QPoint(board.left(), board.bottom() + kGap), *board_);
    }
    follow();
    // The evening so far may have named seats in the legend: the window takes the room they
    // need before its first paint, not after.
    layout()->activate();
}

}  // namespace dd
