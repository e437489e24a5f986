// SPDX-License-Identifier: MIT
// Where the worth plot's parts lie: its title, the lines' area inside the two axes, the axes'
// labels and titles and the legend, for a size, a font and what the axes and legend show.
#pragma once

#include "plot_axis.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

namespace dd {

// Texts in one font: each one's width measured once and its picture in white drawn once, as the
// labels repeat from one layout to the next.
class WrittenTexts {
public:
    explicit WrittenTexts(const QFont& font) : font_(font), metrics_(font) {}
    int of(const QString& text);
    int height() const { return metrics_.height(); }
    const QFont& font() const { return font_; }
    // The text on a clear ground, a pixel of room each side, at the device pixel ratio.
    const QPixmap& picture(const QString& text, qreal ratio);

private:
    QFont font_;
    QFontMetrics metrics_;
    QHash<QString, int> widths_;
    QHash<QString, QPixmap> pictures_;
};

// The plot's three titles, in the player's language.
struct PlotTitles {
    QString plot;
    QString turns;
    QString worth;
};

struct LegendEntry {
    QString name;
    QColor colour;
    bool operator==(const LegendEntry&) const = default;
};

// Everything the plot shows but its lines: when none of it changes, neither does its picture.
struct PlotFrame {
    PlotAxis turns;
    PlotAxis worth;
    std::vector<LegendEntry> legend;
    bool operator==(const PlotFrame&) const = default;
};

// The labels written beside an axis' ticks: whole numbers.
QString tickLabel(double tick);

struct PlotLayout {
    QRect title;
    QRect plot;  // the lines' area, its left and bottom edges the axes
    QRect turnTitle;
    QRect worthTitle;  // upright: the title is written upwards inside it
    int worthLabelsRight = 0;
    int turnLabelsTop = 0;
    int legendMarker = 0;  // the side of a legend entry's square
    std::vector<QRect> legendEntries;

    // Where a point lies that is these fractions of the way along the turn and worth axes.
    QPointF pointAt(double alongTurns, double upWorth) const {
        return {plot.left() + alongTurns * (plot.width() - 1),
                plot.bottom() - upWorth * (plot.height() - 1)};
    }
};

// The plot's texts and fonts: its own font for the title, labels and legend, bold for the
// axes' titles.
class PlotMeasures {
public:
    PlotMeasures(const QFont& font, PlotTitles titles);

    PlotLayout layOut(QSize size, const PlotFrame& frame);
    // The least size that shows every title and label whole at this font.
    QSize smallest(int width, const PlotFrame& frame);

    const PlotTitles& titles() const { return titles_; }
    WrittenTexts& normal() { return normal_; }
    WrittenTexts& bold() { return bold_; }

    static constexpr int kTickLength = 4;

private:
    int padding() const;
    int leftGutter(const PlotFrame& frame);
    int rightGutter(const PlotFrame& frame);
    int legendHeight(int width, const PlotFrame& frame);
    std::vector<QRect> layOutLegend(const QRect& room, const PlotFrame& frame);
    int entryWidth(const LegendEntry& entry);

    PlotTitles titles_;
    WrittenTexts normal_;
    WrittenTexts bold_;
};

}  // namespace dd
