// SPDX-License-Identifier: MIT
// The worth plot laid out: the title above, the worth axis' title and labels to the left, the
// turn axis' labels and title below, and the legend at the bottom in as many rows as it needs.

#include "plot_layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dd {
namespace {

// Places each part of the plot from measured text: the bands for titles, labels and legend are
// taken off the edges of the given size, and the lines' area is what remains.
// PlotMeasures::smallest adds up the same bands to find the least size, so a gap or band changed
// in layOut has to change there too. Both measure through WrittenTexts, whose caches outlive a
// single call, which is why most of the measuring methods are not const.
constexpr int kGap = 4;

int widestLabel(const PlotAxis& axis, WrittenTexts& widths) {
    int widest = 0;
    for (const double tick : axis.ticks()) {
        widest = std::max(widest, widths.of(tickLabel(tick)));
    }
    return widest;
}

}  // namespace

// The text alone is the key because an object keeps one font for life; another font needs its own
// WrittenTexts.
int WrittenTexts::of(const QString& text) {
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd()) {
        return *found;
    }
    const int width = static_cast<int>(std::ceil(metrics_.horizontalAdvance(text)));
    widths_.insert(text, width);
    return width;
}

// The reference points into the hash, which a later call for another text can clear or rehash, so
// use or copy the picture before asking again. The ratio is not part of the key: another ratio
// redraws the text in place.
const QPixmap& WrittenTexts::picture(const QString& text, qreal ratio) {
    // The worth axis' labels follow its range through a long evening: enough are kept for
    // several ranges, not all of them.
    constexpr qsizetype kMostKept = 256;
    if (pictures_.size() > kMostKept && !pictures_.contains(text)) {
        pictures_.clear();
    }
    QPixmap& picture = pictures_[text];
    if (picture.isNull() || picture.devicePixelRatio() != ratio) {
        const QSize size(of(text) + 2, height());
        // At ratio 2 a text 30 wide and 16 high gets 64 by 32 pixels; with the ratio set before
        // painting, the painter still works in 32 by 16.
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    }
    return picture;
}

QString tickLabel(double tick) {
    return QString::number(static_cast<long long>(std::llround(tick)));
}

PlotMeasures::PlotMeasures(const QFont& font, PlotTitles titles)
    : titles_(std::move(titles)), normal_(font), bold_([&font] {
          QFont bold = font;
          bold.setBold(true);
          return bold;
      }()) {}

int PlotMeasures::padding() const {
    return std::max(6, normal_.height() / 2);
}

// With padding 8, bold height 16 and labels up to 30 wide this is 8 + 16 + 4 + 30 + 4 + 4 = 66;
// layOut then ends the labels at 66 - 4 - 4 = 58.
int PlotMeasures::leftGutter(const PlotFrame& frame) {
    return padding() + bold_.height() + kGap + widestLabel(frame.worth, normal_) + kGap +
           kTickLength;
}

// Room for half the last turn's label, centred under its tick at the axis' end.
int PlotMeasures::rightGutter(const PlotFrame& frame) {
    return padding() + widestLabel(frame.turns, normal_) / 2;
}

int PlotMeasures::entryWidth(const LegendEntry& entry) {
    return normal_.height() * 2 / 3 + kGap + normal_.of(entry.name);
}

// The entries flow from left to right in rows centred in the room, a line's height apart.
std::vector<QRect> PlotMeasures::layOutLegend(const QRect& room, const PlotFrame& frame) {
    const int spacing = normal_.height();
    const int lineHeight = normal_.height();
    std::vector<std::vector<int>> rows(1);
    int rowWidth = 0;
    for (const LegendEntry& entry : frame.legend) {
        const int width = entryWidth(entry);
        // An entry wider than the room still gets a row, as an empty row is never left. In a room
        // of 200 with spacing 16, widths 80, 90 and 60 give a row of 186 and, since 186 + 16 + 60
        // is 262, a second row.
        if (!rows.back().empty() && rowWidth + spacing + width > room.width()) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rowWidth += (rows.back().empty() ? 0 : spacing) + width;
        rows.back().push_back(width);
    }
    std::vector<QRect> entries;
    int top = room.top();
    for (const std::vector<int>& row : rows) {
        int total = spacing * (static_cast<int>(row.size()) - 1);
        for (const int width : row) {
            total += width;
        }
        int left = room.left() + (room.width() - total) / 2;
        for (const int width : row) {
            entries.emplace_back(left, top, width, lineHeight);
            left += width + spacing;
        }
        top += lineHeight;
    }
    return entries;
}

int PlotMeasures::legendHeight(int width, const PlotFrame& frame) {
    if (frame.legend.empty()) {
        return 0;
    }
    // The width must match the room layOut gives the legend, or the rows counted here would differ
    // from those placed.
    const QRect room(0, 0, width - 2 * padding(), 0);
    return layOutLegend(room, frame).back().bottom() + 1 + padding();
}

PlotLayout PlotMeasures::layOut(QSize size, const PlotFrame& frame) {
    const int pad = padding();
    const int lineHeight = normal_.height();
    PlotLayout layout;
    layout.title = QRect(0, pad, size.width(), lineHeight);
    const int legendTop = size.height() - legendHeight(size.width(), frame);
    layout.legendEntries =
        layOutLegend(QRect(pad, legendTop, size.width() - 2 * pad, lineHeight), frame);
    layout.legendMarker = lineHeight * 2 / 3;
    const int left = leftGutter(frame);
    const int right = size.width() - rightGutter(frame);
    const int turnTitleTop = legendTop - pad - bold_.height();
    layout.turnLabelsTop = turnTitleTop - kGap - lineHeight;
    const int top = layout.title.bottom() + 1 + pad + lineHeight / 2;
    const int bottom = layout.turnLabelsTop - kGap - kTickLength;
    // QRect includes both corners, so the width is right - left + 1; pointAt takes the 1 off again
    // so that a fraction of 1 lands on the right edge.
    layout.plot = QRect(QPoint(left, top), QPoint(right, bottom));
    layout.turnTitle = QRect(left, turnTitleTop, layout.plot.width(), bold_.height());
    layout.worthTitle = QRect(pad, top, bold_.height(), layout.plot.height());
    layout.worthLabelsRight = left - kTickLength - kGap;
    return layout;
}

QSize PlotMeasures::smallest(int width, const PlotFrame& frame) {
    const int pad = padding();
    const int lineHeight = normal_.height();
    int widestEntry = 0;
    for (const LegendEntry& entry : frame.legend) {
        widestEntry = std::max(widestEntry, entryWidth(entry));
    }
    const int plotWidth = std::max(bold_.of(titles_.turns), 4 * lineHeight);
    const int least =
        std::max({normal_.of(titles_.plot) + 2 * pad,
                  leftGutter(frame) + plotWidth + rightGutter(frame), widestEntry + 2 * pad});
    const int plotHeight = std::max(bold_.of(titles_.worth), 4 * lineHeight);
    // The legend may need fewer rows in a wider window, so its height is taken at the width in
    // use, but at no less than least. The width returned is least, whatever was passed in.
    const int height = pad + lineHeight + pad + lineHeight / 2 + plotHeight + kTickLength + kGap +
                       lineHeight + kGap + bold_.height() + pad +
                       legendHeight(std::max(width, least), frame);
    return {least, height};
}

}  // namespace dd
