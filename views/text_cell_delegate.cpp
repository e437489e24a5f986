// SPDX-License-Identifier: MIT
// Plain text cells drawn from kept layouts, in the style's own places and colours.

#include "text_cell_delegate.h"

#include <QApplication>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <QtMath>

#include <limits>

namespace dd {
namespace {

// Enough for every text the odds and the statistics show through a few deals.
constexpr int kTextsKept = 4096;
// The widest line Qt's text layout measures, as the style gives a text with no width to keep to.
constexpr qreal kUnbounded = std::numeric_limits<int>::max() / 256;

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& cell) {
    if (!(cell.state & QStyle::State_Enabled)) {
        return QPalette::Disabled;
    }
    return (cell.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

// Only text with nothing else in the cell is drawn here, and only while it fits on one line;
// the style draws the rest.
bool plainText(const QStyleOptionViewItem& cell) {
    constexpr auto kOthers =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    return !(cell.features & kOthers) &&
           !(cell.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           !cell.text.contains(QLatin1Char('\n')) && !cell.text.contains(QChar::LineSeparator);
}

QStyle* styleOf(const QStyleOptionViewItem& cell) {
    return cell.widget != nullptr ? cell.widget->style() : QApplication::style();
}

}  // namespace

std::size_t qHash(const TextCellDelegate::Layout& layout, std::size_t seed) {
    return qHashMulti(seed, layout.text, layout.font, layout.width, layout.alignment);
}

std::size_t qHash(const TextCellDelegate::Measure& measure, std::size_t seed) {
    return qHashMulti(seed, measure.text, measure.font, measure.direction);
}

TextCellDelegate::TextCellDelegate(QTableView* table, GridLines grid)
    : QStyledItemDelegate(table), grid_(grid), texts_(kTextsKept), measures_(kTextsKept) {
    if (grid == GridLines::BesideEachCell) {
        // The view still leaves a pixel between the cells for the lines, and draws none.
        table->setGridStyle(Qt::NoPen);
    }
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    if (grid_ == GridLines::ByTheView) {
        painter->setClipRect(option.rect);
    } else {
        // The cell with the room the view leaves for its lines: below it, and after it. Clipped
        // to one rectangle, the lines are filled a row of pixels at a time; under the view's
        // clip of many cells, each line is cut against every one of them. The cell's text is
        // drawn under the same clip: one clip a cell, each set against the view's many.
        const bool rightToLeft = option.direction == Qt::RightToLeft;
        const QRect room = option.rect.adjusted(rightToLeft ? -1 : 0, 0, rightToLeft ? 0 : 1, 1);
        painter->setClipRect(room);
        paintGridBeside(painter, option, room);
    }
    paintCell(painter, option, index);
    painter->restore();
}

QSize TextCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Sized for a cell of a given width, a wrapping text may take more lines; views size their
    // columns without one, and a text then takes one line.
    const bool toWidth =
        cell.features.testFlag(QStyleOptionViewItem::WrapText) && cell.rect.isValid();
    if (!plainText(cell) || cell.text.isEmpty() || toWidth ||
        index.data(Qt::SizeHintRole).isValid()) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const Measured& text = measured({cell.text, cell.font, cell.direction});
    const int margin =
        styleOf(cell)->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, cell.widget) + 1;
    return {qCeil(text.width) + 2 * margin, qCeil(text.height)};
}

void TextCellDelegate::paintGridBeside(QPainter* painter, const QStyleOptionViewItem& cell,
                                       const QRect& room) const {
    const auto* table = qobject_cast<const QTableView*>(cell.widget);
    if (table == nullptr || !table->showGrid()) {
        return;
    }
    const QColor colour = QColor::fromRgba(static_cast<QRgb>(
        styleOf(cell)->styleHint(QStyle::SH_Table_GridLineColor, &cell, cell.widget)));
    painter->fillRect(room.left(), room.bottom(), room.width(), 1, colour);
    const bool rightToLeft = cell.direction == Qt::RightToLeft;
    painter->fillRect(rightToLeft ? room.left() : room.right(), room.top(), 1, room.height(),
                      colour);
}

void TextCellDelegate::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!plainText(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = styleOf(cell);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    const LaidOutText* text = nullptr;
    if (!cell.text.isEmpty()) {
        text = &laidOut(
            {cell.text, cell.font, textRect.width(),
             static_cast<int>(QStyle::visualAlignment(cell.direction, cell.displayAlignment)),
             cell.direction, cell.features.testFlag(QStyleOptionViewItem::WrapText)});
        // A text too wide for its cell wraps or ends in an ellipsis, as the style has it.
        if (!text->fits) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
    }
    // The text fits within the cell's margins and the panel fills the cell: the clip paint()
    // set keeps both inside it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    if (text != nullptr) {
        const QPalette::ColorRole role =
            (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(cell.palette.color(colourGroup(cell), role));
        painter->setFont(cell.font);
        const QSize lines(textRect.width(), static_cast<int>(text->height));
        const QRect placed =
            QStyle::alignedRect(cell.direction, cell.displayAlignment, lines, textRect);
        painter->drawStaticText(QPointF(textRect.x(), placed.top()), text->glyphs);
    }
}

const TextCellDelegate::LaidOutText& TextCellDelegate::laidOut(const Layout& layout) const {
    if (const LaidOutText* kept = texts_.object(layout)) {
        return *kept;
    }
    ++textsLaidOut_;
    QTextOption options(static_cast<Qt::Alignment>(layout.alignment));
    options.setWrapMode(layout.wrapped ? QTextOption::WordWrap : QTextOption::ManualWrap);
    options.setTextDirection(static_cast<Qt::LayoutDirection>(layout.direction));
    auto text = std::make_unique<LaidOutText>();
    text->glyphs.setText(layout.text);
    text->glyphs.setTextFormat(Qt::PlainText);
    text->glyphs.setTextOption(options);
    text->glyphs.setTextWidth(layout.width);
    text->glyphs.prepare(QTransform(), layout.font);
    // Measured as the style measures it, to place the line and to tell whether it fits: a
    // text that fits on one line takes one line whether it may wrap or not.
    const Measured& measure = measured({layout.text, layout.font, layout.direction});
    text->height = measure.height;
    text->fits = measure.width <= layout.width;
    const LaidOutText* kept = text.get();
    texts_.insert(layout, text.release());
    return *kept;
}

const TextCellDelegate::Measured& TextCellDelegate::measured(const Measure& measure) const {
    if (const Measured* kept = measures_.object(measure)) {
        return *kept;
    }
    QTextOption options;
    options.setWrapMode(QTextOption::ManualWrap);
    options.setTextDirection(static_cast<Qt::LayoutDirection>(measure.direction));
    QTextLayout layout(measure.text, measure.font);
    layout.setTextOption(options);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kUnbounded);
    auto text = std::make_unique<Measured>(line.naturalTextWidth(), line.height());
    layout.endLayout();
    const Measured* kept = text.get();
    measures_.insert(measure, text.release());
    return *kept;
}

}  // namespace dd
