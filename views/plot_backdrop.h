// SPDX-License-Identifier: MIT
// The worth plot's picture of everything but its lines: the dark panel, the grid and the axes,
// their labels and titles, the plot's title and the legend. Drawn once for a size, a font and
// what the axes and legend show, and then only copied.
#pragma once

#include "plot_layout.h"

#include <QPixmap>

namespace dd {

class PlotBackdrop {
public:
    // The picture at a device pixel ratio, the window's colour showing at its corners.
    QPixmap draw(QSize size, qreal ratio, const QColor& window, const PlotLayout& layout,
                 const PlotFrame& frame, PlotMeasures& measures);

private:
    const QPixmap& panel(QSize size, qreal ratio, const QColor& window);

    // The dark panel alone, kept while the size, the ratio and the window's colour are the same.
    QPixmap panel_;
    QColor window_;
};

}  // namespace dd
