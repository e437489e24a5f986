// SPDX-License-Identifier: MIT
// The worth plot's backdrop in the colours of a dark chart: a panel shading from slate to near
// black, grey grid lines, white labels.

#include "plot_backdrop.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace dd {
namespace {

// Paints all of the plot except its lines onto a pixmap. draw() starts from a copy of the shaded
// panel, which panel() keeps between calls, then adds the grid with its labels, the two edge
// lines, the titles and the legend. Positions come from PlotLayout, and every text goes through
// write(), which places a ready picture from WrittenTexts instead of drawing letters. The grid
// comes after the panel and before the texts, so that labels lie on top.
constexpr QRgb kPanelTop = 0x2e303a;
constexpr QRgb kPanelBottom = 0x121218;
constexpr QRgb kGrid = 0x86878c;
constexpr qreal kCornerRadius = 5;

// The text's picture placed in the room as drawText would align the text there.
void write(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QString& text,
           WrittenTexts& texts, qreal ratio) {
    const QPixmap& picture = texts.picture(text, ratio);
    // The picture holds device pixels, so its size is brought back to the painter's units before
    // it is placed. Only the horizontal alignment is read: the text is always centred in height.
    const QSize size = picture.deviceIndependentSize().toSize();
    int left = room.left() + (room.width() - size.width()) / 2;
    if (alignment & Qt::AlignLeft) {
        left = room.left();
    } else if (alignment & Qt::AlignRight) {
        // right() is the last pixel inside the room. In a room from 10 to 59, a picture 20 wide
        // starts at 59 + 1 - 20 = 40 and ends at 59.
        left = room.right() + 1 - size.width();
    }
    painter.drawPixmap(left, room.top() + (room.height() - size.height()) / 2, picture);
}

// Grid lines and ticks a pixel wide, filled as rectangles: far cheaper than stroked lines.
void drawTurnAxis(QPainter& painter, const PlotLayout& layout, const PlotAxis& turns,
                  WrittenTexts& texts, qreal ratio) {
    const QRect& plot = layout.plot;
    for (const double tick : turns.ticks()) {
        const int x = static_cast<int>(std::lround(layout.pointAt(turns.fraction(tick), 0).x()));
        // One rectangle serves as grid line and tick: it runs past the plot's lower edge by the
        // tick's length.
        painter.fillRect(x, plot.top(), 1, plot.height() + PlotMeasures::kTickLength,
                         QColor(kGrid));
        const QString label = tickLabel(tick);
        const int width = texts.of(label);
        // The room is a pixel wider than the label on each side and centred on the line: at x =
        // 100 a label 20 wide gets a room from 89 and is drawn from 90 to 109.
        write(painter, QRect(x - width / 2 - 1, layout.turnLabelsTop, width + 2, texts.height()),
              Qt::AlignCenter, label, texts, ratio);
    }
}

void drawWorthAxis(QPainter& painter, const PlotLayout& layout, const PlotAxis& worth,
                   WrittenTexts& texts, qreal ratio) {
    const QRect& plot = layout.plot;
    for (const double tick : worth.ticks()) {
        const int y = static_cast<int>(std::lround(layout.pointAt(0, worth.fraction(tick)).y()));
        painter.fillRect(plot.left() - PlotMeasures::kTickLength, y,
                         plot.width() + PlotMeasures::kTickLength, 1, QColor(kGrid));
        const QString label = tickLabel(tick);
        const int width = texts.of(label);
        // The label's last pixel falls on worthLabelsRight: with 40 and a width of 20, the room
        // spans 19 to 40 and the text 21 to 40.
        write(painter,
              QRect(layout.worthLabelsRight - width - 1, y - texts.height() / 2, width + 2,
                    texts.height()),
              Qt::AlignRight, label, texts, ratio);
    }
}

void drawTitles(QPainter& painter, const PlotLayout& layout, PlotMeasures& measures, qreal ratio) {
    write(painter, layout.title, Qt::AlignCenter, measures.titles().plot, measures.normal(), ratio);
    write(painter, layout.turnTitle, Qt::AlignCenter, measures.titles().turns, measures.bold(),
          ratio);
    // Written upwards, read with the head tilted left, as a printed chart's is.
    const QRect& upright = layout.worthTitle;
    painter.save();
    // Moves the origin to the middle of the title's room, so that the turn leaves it in place.
    // center() rounds down, hence the 1: a room 20 wide from 0 gives 9, and its middle is 10.
    // After the turn width and height change places, so a room 20 by 200 becomes one 200 by 20
    // around the origin.
    painter.translate(upright.center().x() + 1, upright.center().y() + 1);
    painter.rotate(-90);
    write(painter,
          QRect(-upright.height() / 2, -upright.width() / 2, upright.height(), upright.width()),
          Qt::AlignCenter, measures.titles().worth, measures.bold(), ratio);
    painter.restore();
}

void drawLegend(QPainter& painter, const PlotLayout& layout, const PlotFrame& frame,
                WrittenTexts& texts, qreal ratio) {
    const int side = layout.legendMarker;
    for (std::size_t i = 0; i < frame.legend.size(); ++i) {
        // The layout must have been made for this same legend, with at least as many entries.
        const QRect& entry = layout.legendEntries[i];
        const LegendEntry& seat = frame.legend[i];
        painter.fillRect(QRect(entry.left(), entry.center().y() - side / 2 + 1, side, side),
                         seat.colour);
        write(painter, entry.adjusted(side + 3, 0, 0, 0), Qt::AlignLeft, seat.name, texts, ratio);
    }
}

}  // namespace

const QPixmap& PlotBackdrop::panel(QSize size, qreal ratio, const QColor& window) {
    // A panel not yet drawn is a null pixmap of size zero, so the first call for a real size falls
    // through to the drawing.
    if (panel_.deviceIndependentSize().toSize() == size && panel_.devicePixelRatio() == ratio &&
        window_ == window) {
        return panel_;
    }
    window_ = window;
    // At a ratio of 2, a panel of 200 by 100 takes 400 by 200 device pixels. With the ratio set
    // before the painter opens, the drawing below stays in logical units.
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
    // A cheap shared copy: opening the painter on it detaches it, so panel_ keeps no grid or
    // labels.
    QPixmap picture = panel(size, ratio, window);
    QPainter painter(&picture);
    drawTurnAxis(painter, layout, frame.turns, measures.normal(), ratio);
    drawWorthAxis(painter, layout, frame.worth, measures.normal(), ratio);
    const QRect& plot = layout.plot;
    // The lower and left edges are drawn even where no tick falls on them.
    painter.fillRect(plot.left(), plot.bottom(), plot.width(), 1, QColor(kGrid));
    painter.fillRect(plot.left(), plot.top(), 1, plot.height(), QColor(kGrid));
    drawTitles(painter, layout, measures, ratio);
    drawLegend(painter, layout, frame, measures.normal(), ratio);
    return picture;
}

}  // namespace dd
