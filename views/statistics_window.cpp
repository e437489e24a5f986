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

#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace dd {
namespace {

enum SeatColumn { kSeatName, kTurns, kWon, kLost, kSplits, kBest, kWorst, kWorthNow };
constexpr int kSeatColumns = 8;
constexpr int kGap = 8;
constexpr std::size_t kMostPointsPlotted = 64;

// Ticks a whole step apart, anchored at zero: a step of 1, 2 or 5 times a power of ten that
// gives about five of them over the span. An even split of the span instead writes rounded
// labels for ticks that fall between whole numbers ("0, 1, 3, 5, 7").
void placeTicks(QValueAxis& axis) {
    constexpr qreal kTicksWanted = 5;
    const qreal rough = std::max<qreal>(1, (axis.max() - axis.min()) / kTicksWanted);
    const qreal power = std::pow(10, std::floor(std::log10(rough)));
    qreal step = 10 * power;
    for (const qreal multiple : {1, 2, 5}) {
        if (rough <= multiple * power) {
            step = multiple * power;
            break;
        }
    }
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
}

// The length of an axis' title along its axis as the chart measures it before cutting it short:
// as rich text, with the text item's margins.
int titleLength(const QAbstractAxis& axis) {
    QGraphicsTextItem probe;
    probe.setFont(axis.titleFont());
    probe.setHtml(axis.titleText());
    return static_cast<int>(std::ceil(probe.boundingRect().width()));
}

QString signedText(std::int64_t amount) {
    return amount > 0 ? QStringLiteral("+%1").arg(amount) : QString::number(amount);
}

}  // namespace

StatisticsWindow::StatisticsWindow(const NightRecord& night, const Table& table, QWidget* board)
    : QWidget(board, Qt::Window), night_(night), table_(table), board_(board) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    buildChart();
    buildSeatTable();
    seatCells_ = std::make_unique<TableCells>(*seats_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chartView_, 1);
    layout->addWidget(seats_);
    resize(640, 600);
    layout->activate();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::buildChart() {
    chart_ = new QChart;
    chart_->setTitle(tr("Each player's worth after every turn"));
    chart_->setTheme(QChart::ChartThemeDark);  // the seats' bright colours read on the dark felt
    chart_->legend()->setAlignment(Qt::AlignBottom);
    turnAxis_ = new QValueAxis(chart_);
    turnAxis_->setTitleText(tr("Turns since start-up"));
    turnAxis_->setLabelFormat(QStringLiteral("%d"));
    worthAxis_ = new QValueAxis(chart_);
    worthAxis_->setTitleText(tr("Worth in checks"));
    worthAxis_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(turnAxis_, Qt::AlignBottom);
    chart_->addAxis(worthAxis_, Qt::AlignLeft);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        auto* line = new QLineSeries(chart_);
        line->setName(QString::fromStdString(SeatColourName(seat)));
        QPen pen(seatColour(seat));
        pen.setWidth(2);
        line->setPen(pen);
        chart_->addSeries(line);
        line->attachAxis(turnAxis_);
        line->attachAxis(worthAxis_);
        // Named in the legend once the seat has sat through a turn.
        for (QLegendMarker* marker : chart_->legend()->markers(line)) {
            marker->setVisible(false);
        }
        series_[seat] = line;
    }
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName(QStringLiteral("ChartWorth"));
    chartView_->setAccessibleName(tr("Plot of each player's worth after every turn"));
    chartView_->setMinimumHeight(280);
    connect(chart_, &QChart::plotAreaChanged, this, &StatisticsWindow::makeRoomForAxisTitles);
}

// The chart cuts an axis' title to the length of the plot beside it ("Worth i..."), and with a
// large desktop font its titles, labels and legend leave the plot little room. Once laid out, a
// plot shorter than the worth axis' title (written upwards) or narrower than the turn axis' makes
// the chart larger by what it lacks, and the window with it.
void StatisticsWindow::makeRoomForAxisTitles(const QRectF& plotArea) {
    const int lackingHeight = titleLength(*worthAxis_) - static_cast<int>(plotArea.height());
    if (lackingHeight > 0) {
        chartView_->setMinimumHeight(chartView_->height() + lackingHeight);
    }
    const int lackingWidth = titleLength(*turnAxis_) - static_cast<int>(plotArea.width());
    if (lackingWidth > 0) {
        chartView_->setMinimumWidth(chartView_->width() + lackingWidth);
    }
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
        if (plottedTurns_[seat] == settled) {
            continue;
        }
        plottedTurns_[seat] = settled;
        plotSeat(seat);
        // Only seats that have sat through a turn are named in the legend.
        if (!named_[seat]) {
            named_[seat] = true;
            for (QLegendMarker* marker : chart_->legend()->markers(series_[seat])) {
                marker->setVisible(true);
            }
        }
    }
}

void StatisticsWindow::plotSeat(Seat seat) {
    // A long evening is drawn from every stride-th point the record keeps and the last one, so
    // that the plot holds at most about kMostPointsPlotted points a seat; the table keeps the
    // exact totals. The seat's points are replaced at once, so its line is rebuilt once a turn.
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
    series_[seat]->replace(points);
}

void StatisticsWindow::fitAxes() {
    // A new range lays the whole chart out again: the turn axis reaches a little past the last
    // turn and moves on only once play passes its end.
    const std::int64_t turns = std::max<std::int64_t>(night_.turnsPlayed(), 1);
    if (static_cast<qreal>(turns) > turnAxis_->max()) {
        turnAxis_->setRange(0, static_cast<qreal>(turns + std::max<std::int64_t>(5, turns / 10)));
        placeTicks(*turnAxis_);
    }
    // A margin of a tenth each side; refitted only once a worth leaves it or it grows too loose.
    const qreal margin = std::max<qreal>(10, (highest_ - lowest_) / 10.0);
    const qreal low = anyPoint_ ? lowest_ - margin : 0;
    const qreal high = anyPoint_ ? highest_ + margin : 200;
    const bool outside = lowest_ < worthAxis_->min() || highest_ > worthAxis_->max();
    const bool loose = worthAxis_->max() - worthAxis_->min() > 2 * (high - low);
    if (!anyPoint_ || outside || loose) {
        if (worthAxis_->min() != low || worthAxis_->max() != high) {
            worthAxis_->setRange(low, high);
            placeTicks(*worthAxis_);
        }
    }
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
}

}  // namespace dd
