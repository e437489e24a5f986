// SPDX-License-Identifier: MIT
// Each seat's worth after every turn as a line in the seat's colour over a dark panel, with the
// axes, their titles and a legend naming the seats that have played. Everything but the lines is
// kept as a picture, redrawn only when the size, the axes' ranges, the legend or the font change,
// with the lines' segments that stay as they are: a turn adds each line's segments new to the
// picture, copies it under the lines' area and draws each line's last segment over it.
#pragma once

#include "plot_backdrop.h"
#include "plot_layout.h"
#include "types.h"

#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace dd {

class WorthPlot : public QWidget {
    Q_OBJECT
    // What the plot shows, for whoever reads it from outside the library that holds the class.
    Q_PROPERTY(QStringList legendNames READ legendNames)
    Q_PROPERTY(QRect plotArea READ plotArea)
    Q_PROPERTY(QList<double> turnRange READ turnRange)
    Q_PROPERTY(QList<double> worthRange READ worthRange)
    Q_PROPERTY(QList<double> turnTicks READ turnTicks)
    Q_PROPERTY(QList<double> worthTicks READ worthTicks)
public:
    WorthPlot(PlotTitles titles, QWidget* parent);

    // The seat's points, each a turn and the worth after it; a seat with any is in the legend.
    void setLine(Seat seat, QList<QPointF> points);
    void setAxes(const PlotAxis& turns, const PlotAxis& worth);

    Q_INVOKABLE QList<QPointF> line(int seat) const { return lines_.at(seat); }
    QStringList legendNames() const;
    QRect plotArea();
    QList<double> turnRange() const { return {frame_.turns.min, frame_.turns.max}; }
    QList<double> worthRange() const { return {frame_.worth.min, frame_.worth.max}; }
    QList<double> turnTicks() const;
    QList<double> worthTicks() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void frameChanged();
    PlotMeasures& measures() const;
    const PlotLayout& layout();
    void traceSettledSegments();
    void prepareForLines(QPainter& painter);
    QPointF pixelOf(const QPointF& point);
    void drawSegments(QPainter& painter, Seat seat, qsizetype first, qsizetype last);

    PlotTitles titles_;
    PlotFrame frame_;
    std::array<QList<QPointF>, kSeatCount> lines_;
    // Measured and laid out when first needed after a change of font, frame or size.
    mutable std::optional<PlotMeasures> measures_;
    QSize least_;  // the minimum size last reported to the layout
    std::optional<PlotLayout> layout_;
    PlotBackdrop backdrop_;
    // The frame and the segments of each line that the next turn leaves as they are: the first
    // tracedPoints_ points of each seat joined up. Empty when the frame or a line's points
    // already traced changed.
    QPixmap picture_;
    std::array<qsizetype, kSeatCount> tracedPoints_{};
    std::vector<QLineF> drawn_;  // the lines' segments, kept from one paint to the next
};

}  // namespace dd
