// SPDX-License-Identifier: MIT
// The worth plot's backdrop in the colours of a dark chart: a panel shading from slate to near
// black, grey grid lines, white labels.

#include "plot_backdrop.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace dd {
namespace {

constexpr QRgb kPanelTop = 0x2e303a;
constexpr QRgb kPanelBottom = 0x121218;
constexpr QRgb kGrid = 0x86878c;
constexpr QRgb kText = 0xffffff;
constexpr qreal kCornerRadius = 5;

void drawTurnAxis(QPainter& painter, const PlotLayout& layout, const PlotAxis& turns,
                  TextWidths& widths) {
    const QRect& plot = layout.plot;
    for (const double tick : turns.ticks()) {
        const int x = static_cast<int>(std::lround(layout.pointAt(turns.fraction(tick), 0).x()));
        painter.setPen(QColor(kGrid));
        painter.drawLine(x, plot.top(), x, plot.bottom() + PlotMeasures::kTickLength);
        const QString label = tickLabel(tick);
        const int width = widths.of(label);
        painter.setPen(QColor(kText));
        painter.drawText(QRect(x - width / 2 - 1, layout.turnLabelsTop, width + 2, widths.height()),
                         Qt::AlignCenter, label);
    }
}

void drawWorthAxis(QPainter& painter, const PlotLayout& layout, const PlotAxis& worth,
                   TextWidths& widths) {
    const QRect& plot = layout.plot;
    for (const double tick : worth.ticks()) {
        const int y = static_cast<int>(std::lround(layout.pointAt(0, worth.fraction(tick)).y()));
        painter.setPen(QColor(kGrid));
        painter.drawLine(plot.left() - PlotMeasures::kTickLength, y, plot.right(), y);
        const QString label = tickLabel(tick);
        const int width = widths.of(label);
        painter.setPen(QColor(kText));
        painter.drawText(QRect(layout.worthLabelsRight - width - 1, y - widths.height() / 2,
                               width + 2, widths.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
}

void drawTitles(QPainter& painter, const PlotLayout& layout, PlotMeasures& measures) {
    painter.setPen(QColor(kText));
    painter.setFont(measures.normal().font());
    painter.drawText(layout.title, Qt::AlignCenter, measures.titles().plot);
    painter.setFont(measures.bold().font());
    painter.drawText(layout.turnTitle, Qt::AlignCenter, measures.titles().turns);
    // Written upwards, read with the head tilted left, as a printed chart's is.
    const QRect& upright = layout.worthTitle;
    painter.save();
    painter.translate(upright.center().x() + 1, upright.center().y() + 1);
    painter.rotate(-90);
    painter.drawText(QRect(-upright.height() / 2, -upright.width() / 2, upright.height(),
                           upright.width()),
                     Qt::AlignCenter, measures.titles().worth);
    painter.restore();
}

void drawLegend(QPainter& painter, const PlotLayout& layout, const PlotFrame& frame,
                TextWidths& widths) {
    painter.setFont(widths.font());
    const int side = layout.legendMarker;
    for (std::size_t i = 0; i < frame.legend.size(); ++i) {
        const QRect& entry = layout.legendEntries[i];
        const LegendEntry& seat = frame.legend[i];
        painter.fillRect(QRect(entry.left(), entry.center().y() - side / 2 + 1, side, side),
                         seat.colour);
        painter.setPen(QColor(kText));
        painter.drawText(entry.adjusted(side + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         seat.name);
    }
}

}  // namespace

const QPixmap& PlotBackdrop::panel(QSize size, qreal ratio, const QColor& window) {
    if (panel_.deviceIndependentSize().toSize() == size && panel_.devicePixelRatio() == ratio &&
        window_ == window) {
        return panel_;
    }
    window_ = window;
    panel_ = QPixmap(size * ratio);
    panel_.setDevicePixelRatio(ratio);
    panel_.fill(window);
    QPainter painter(&panel_);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(kPanelTop));
    shade.setColorAt(1, QColor(kPanelBottom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), kCornerRadius, kCornerRadius);
    return panel_;
}

QPixmap PlotBackdrop::draw(QSize size, qreal ratio, const QColor& window, const PlotLayout& layout,
                           const PlotFrame& frame, PlotMeasures& measures) {
    QPixmap picture = panel(size, ratio, window);
    QPainter painter(&picture);
    painter.setFont(measures.normal().font());
    drawTurnAxis(painter, layout, frame.turns, measures.normal());
    drawWorthAxis(painter, layout, frame.worth, measures.normal());
    painter.setPen(QColor(kGrid));
    painter.drawLine(layout.plot.bottomLeft(), layout.plot.bottomRight());
    painter.drawLine(layout.plot.bottomLeft(), layout.plot.topLeft());
    drawTitles(painter, layout, measures);
    drawLegend(painter, layout, frame, measures.normal());
    return picture;
}

}  // namespace dd
