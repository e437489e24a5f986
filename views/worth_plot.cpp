// SPDX-License-Identifier: MIT
// The worth plot: a cached picture of its frame and seven polylines of at most about 64 points.

#include "worth_plot.h"

#include "betting_layout.h"
#include "seat_colours.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace dd {
namespace {

constexpr int kLineWidth = 2;
constexpr int kLeastHeight = 280;
constexpr int kFocusWidth = 2;

}  // namespace

WorthPlot::WorthPlot(PlotTitles titles, QWidget* parent)
    : QWidget(parent), titles_(std::move(titles)) {
    // The picture covers every pixel, its rounded corners in the window's colour: nothing
    // beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's first stop for the keyboard and a screen reader, which names the plot.
    setFocusPolicy(Qt::StrongFocus);
    frame_.turns = axisOver(0, 1);
    frame_.worth = axisOver(0, 200);
}

void WorthPlot::setLine(Seat seat, QList<QPointF> points) {
    const bool named = !lines_[seat].isEmpty();
    // A long evening thins the points out now and then: the line traced so far no longer holds.
    const QList<QPointF>& old = lines_[seat];
    const qsizetype kept = std::min(tracedPoints_[seat], points.size());
    if (kept < tracedPoints_[seat] ||
        !std::equal(old.begin(), old.begin() + kept, points.begin())) {
        picture_ = QPixmap();
    }
    lines_[seat] = std::move(points);
    if (named != !lines_[seat].isEmpty()) {
        PlotFrame changed = frame_;
        changed.legend.clear();
        for (Seat each = 0; each < kSeatCount; ++each) {
            if (!lines_[each].isEmpty()) {
                changed.legend.push_back(
                    {QString::fromStdString(SeatColourName(each)), seatColour(each)});
            }
        }
        frame_ = std::move(changed);
        frameChanged();
        return;
    }
    update(layout().plot);
}

void WorthPlot::setAxes(const PlotAxis& turns, const PlotAxis& worth) {
    if (frame_.turns == turns && frame_.worth == worth) {
        return;
    }
    frame_.turns = turns;
    frame_.worth = worth;
    frameChanged();
}

void WorthPlot::frameChanged() {
    layout_.reset();
    picture_ = QPixmap();
    // Longer labels or another row of the legend may need more room; the window's layout is
    // asked again only then.
    if (minimumSizeHint() != least_) {
        least_ = minimumSizeHint();
        updateGeometry();
    }
    update();
}

QStringList WorthPlot::legendNames() const {
    QStringList names;
    for (const LegendEntry& entry : frame_.legend) {
        names << entry.name;
    }
    return names;
}

QRect WorthPlot::plotArea() {
    return layout().plot;
}

QList<double> WorthPlot::turnTicks() const {
    const std::vector<double> ticks = frame_.turns.ticks();
    return {ticks.begin(), ticks.end()};
}

QList<double> WorthPlot::worthTicks() const {
    const std::vector<double> ticks = frame_.worth.ticks();
    return {ticks.begin(), ticks.end()};
}

PlotMeasures& WorthPlot::measures() const {
    if (!measures_) {
        measures_.emplace(font(), titles_);
    }
    return *measures_;
}

const PlotLayout& WorthPlot::layout() {
    if (!layout_) {
        layout_ = measures().layOut(size(), frame_);
    }
    return *layout_;
}

QSize WorthPlot::sizeHint() const {
    return minimumSizeHint().expandedTo({640, 360});
}

// Every title and label whole at the widget's font, however large.
QSize WorthPlot::minimumSizeHint() const {
    const QSize least = measures().smallest(width(), frame_);
    return {least.width(), std::max(least.height(), kLeastHeight)};
}

void WorthPlot::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        picture_ = backdrop_.draw(size(), ratio, palette().color(QPalette::Window), layout(),
                                  frame_, measures());
        tracedPoints_.fill(0);
    }
    traceSettledSegments();
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawPixmap(dirty, picture_,
                       QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    prepareForLines(painter);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // A seat's first turn is a point with no line yet.
        if (lines_[seat].size() == 1) {
            painter.setPen(QPen(seatColour(seat), kLineWidth));
            painter.drawPoint(pixelOf(lines_[seat].front()));
        }
        drawSegments(painter, seat, tracedPoints_[seat], lines_[seat].size());
    }
    if (hasFocus()) {
        painter.setClipping(false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// Every segment but each line's last is drawn once into the picture, as the next turn leaves it
// where it is; the last one ends at the latest turn, which the next turn may replace.
void WorthPlot::traceSettledSegments() {
    std::optional<QPainter> painter;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const qsizetype settled = lines_[seat].size() - 1;
        if (settled > tracedPoints_[seat]) {
            if (!painter) {
                painter.emplace(&picture_);
                prepareForLines(*painter);
            }
            drawSegments(*painter, seat, tracedPoints_[seat], settled);
            tracedPoints_[seat] = settled;
        }
    }
}

// Drawn without smoothing, as a chart is by default: a smoothed line costs four to five times as
// much for each pixel it covers, and a steep evening's lines cover many.
void WorthPlot::prepareForLines(QPainter& painter) {
    painter.setClipRect(layout().plot);
}

QPointF WorthPlot::pixelOf(const QPointF& point) {
    return layout().pointAt(frame_.turns.fraction(point.x()), frame_.worth.fraction(point.y()));
}

// The segments that end at the seat's points from the first-th up to the one before the last-th,
// as thick lines the painter fills directly: a polyline's outline is filled as one polygon over
// its whole bounding box, many times dearer.
void WorthPlot::drawSegments(QPainter& painter, Seat seat, qsizetype first, qsizetype last) {
    const QList<QPointF>& points = lines_[seat];
    drawn_.clear();
    for (qsizetype i = std::max<qsizetype>(first, 1); i < last; ++i) {
        drawn_.emplace_back(pixelOf(points[i - 1]), pixelOf(points[i]));
    }
    if (!drawn_.empty()) {
        painter.setPen(QPen(seatColour(seat), kLineWidth));
        painter.drawLines(drawn_.data(), static_cast<int>(drawn_.size()));
    }
}

void WorthPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_.reset();
    picture_ = QPixmap();
}

void WorthPlot::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void WorthPlot::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void WorthPlot::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measures_.reset();
        frameChanged();
    } else if (event->type() == QEvent::PaletteChange) {
        frameChanged();
    }
}

}  // namespace dd
