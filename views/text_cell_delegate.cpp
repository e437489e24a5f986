// SPDX-License-Identifier: MIT
// Plain text cells drawn from kept layouts, in the style's own places and colours.

#include "text_cell_delegate.h"

#include "figure_widths.h"

#include <QApplication>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTextOption>
#include <QtMath>

#include <cmath>
#include <memory>
#include <optional>

namespace dd {
namespace {

// Enough for every text the odds and the statistics show through a few deals.
constexpr int kTextsKept = 4096;
// Pictures of cells, at a few kilobytes each: some screens of a table.
constexpr int kPictureKilobytes = 2048;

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

QColor gridColour(const QStyleOptionViewItem& cell) {
    return QColor::fromRgba(static_cast<QRgb>(
        styleOf(cell)->styleHint(QStyle::SH_Table_GridLineColor, &cell, cell.widget)));
}

// Where Qt's text layout starts a line of the given width in the cell's text rectangle: it
// shifts the line in 64ths of a pixel, halving them for a centred line as whole numbers.
qreal lineStart(const QStyleOptionViewItem& cell, int room, qreal width) {
    const auto alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    const int spare = room * 64 - static_cast<int>(std::lround(width * 64));
    if (alignment & Qt::AlignRight) {
        return spare / 64.0;
    }
    if (alignment & Qt::AlignHCenter) {
        return (spare / 2) / 64.0;
    }
    return 0;
}

bool wholeNumber(qreal value) {
    return value == std::floor(value);
}

// What a plain text cell looks like, or nothing where its picture could differ from the cell
// painted in place: what lies under it is not a plain colour, or the picture would not land on
// whole pixels.
std::optional<TextCellDelegate::Look> lookOf(const QPainter& painter,
                                             const QStyleOptionViewItem& cell, const QRect& room,
                                             TextCellDelegate::GridLines grid) {
    const auto* view = qobject_cast<const QAbstractItemView*>(cell.widget);
    const QTransform& moved = painter.worldTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    if (view == nullptr || !plainText(cell) || !view->viewport()->autoFillBackground() ||
        cell.backgroundBrush.style() != Qt::NoBrush ||
        cell.features.testFlag(QStyleOptionViewItem::Alternate) ||
        moved.type() > QTransform::TxTranslate || !wholeNumber(moved.dx()) ||
        !wholeNumber(moved.dy()) || !wholeNumber(ratio)) {
        return std::nullopt;
    }
    const QPalette::ColorGroup group = colourGroup(cell);
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    const QBrush& under = view->viewport()->palette().brush(view->viewport()->backgroundRole());
    const QBrush& highlight = cell.palette.brush(group, QPalette::Highlight);
    if (under.style() != Qt::SolidPattern || under.color().alpha() != 255 ||
        (selected && highlight.style() != Qt::SolidPattern)) {
        return std::nullopt;
    }
    TextCellDelegate::Look look;
    look.text = cell.text;
    look.font = cell.font;
    look.size = room.size();
    look.state = static_cast<int>(cell.state);
    look.features = static_cast<int>(cell.features);
    look.alignment = static_cast<int>(cell.displayAlignment);
    look.direction = cell.direction;
    look.dotsPerInch = painter.device()->logicalDpiY();
    look.pixelRatio = ratio;
    look.textColour =
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text).rgba();
    look.background = under.color().rgba();
    look.highlight = selected ? highlight.color().rgba() : 0;
    const auto* table = qobject_cast<const QTableView*>(view);
    if (grid == TextCellDelegate::GridLines::BesideEachCell && table != nullptr &&
        table->showGrid()) {
        look.gridColour = gridColour(cell).rgba();
    }
    return look;
}

}  // namespace

std::size_t qHash(const TextCellDelegate::Layout& layout, std::size_t seed) {
    return qHashMulti(seed, layout.text, layout.font, layout.width, layout.alignment);
}

std::size_t qHash(const TextCellDelegate::Measure& measure, std::size_t seed) {
    return qHashMulti(seed, measure.text, measure.font, measure.direction);
}

std::size_t qHash(const TextCellDelegate::Look& look, std::size_t seed) {
    return qHashMulti(seed, look.text, look.font, look.size.width(), look.size.height(), look.state,
                      look.alignment, look.textColour, look.background);
}

TextCellDelegate::TextCellDelegate(QTableView* table, GridLines grid)
    : QStyledItemDelegate(table),
      grid_(grid),
      texts_(kTextsKept),
      measures_(kTextsKept),
      pictures_(kPictureKilobytes) {
    if (grid == GridLines::BesideEachCell) {
        // The view still leaves a pixel between the cells for the lines, and draws none.
        table->setGridStyle(Qt::NoPen);
    }
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QRect room = roomOf(cell);
    // A copy of the cell's picture: one blit where the text's glyphs took one each. Under the
    // view's clip of many cells the picture is blended a pixel at a time; clipped to the cell,
    // it is copied a row at a time.
    if (const QPixmap* drawn = picture(*painter, option, cell, index, room)) {
        painter->save();
        painter->setClipRect(room);
        painter->drawPixmap(room.topLeft(), *drawn);
        painter->restore();
        return;
    }
    paintInRoom(painter, option, cell, index, room);
}

QRect TextCellDelegate::roomOf(const QStyleOptionViewItem& cell) const {
    if (grid_ == GridLines::ByTheView) {
        return cell.rect;
    }
    // Below the cell, and after it.
    const bool rightToLeft = cell.direction == Qt::RightToLeft;
    return cell.rect.adjusted(rightToLeft ? -1 : 0, 0, rightToLeft ? 0 : 1, 1);
}

// Clipped to one rectangle, the grid's lines are filled a row of pixels at a time; under the
// view's clip of many cells, each line is cut against every one of them. The cell's text is drawn
// under the same clip: one clip a cell, each set against the view's many.
void TextCellDelegate::paintInRoom(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QStyleOptionViewItem& cell, const QModelIndex& index,
                                   const QRect& room) const {
    painter->save();
    painter->setClipRect(room);
    if (grid_ == GridLines::BesideEachCell) {
        paintGridBeside(painter, cell, room);
    }
    paintCell(painter, option, cell, index);
    painter->restore();
}

const QPixmap* TextCellDelegate::picture(const QPainter& painter,
                                         const QStyleOptionViewItem& option,
                                         const QStyleOptionViewItem& cell, const QModelIndex& index,
                                         const QRect& room) const {
    std::optional<Look> look = lookOf(painter, cell, room, grid_);
    if (!look) {
        return nullptr;
    }
    if (const QPixmap* kept = pictures_.object(*look)) {
        return kept;
    }
    auto drawn = std::make_unique<QPixmap>(room.size() * look->pixelRatio);
    drawn->setDevicePixelRatio(look->pixelRatio);
    // Text is laid out for the device's resolution; a picture takes the main screen's.
    if (drawn->logicalDpiY() != look->dotsPerInch) {
        return nullptr;
    }
    drawn->fill(QColor::fromRgba(look->background));
    {
        QPainter into(drawn.get());
        into.translate(-room.topLeft());
        paintInRoom(&into, option, cell, index, room);
    }
    ++cellsDrawn_;
    const QPixmap* kept = drawn.get();
    const auto bytes = static_cast<qint64>(drawn->width()) * drawn->height() * drawn->depth() / 8;
    if (!pictures_.insert(*look, drawn.release(), static_cast<int>(bytes / 1024 + 1))) {
        return nullptr;
    }
    return kept;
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
    const Measured text = measured({cell.text, cell.font, cell.direction});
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
    const QColor colour = gridColour(cell);
    painter->fillRect(room.left(), room.bottom(), room.width(), 1, colour);
    const bool rightToLeft = cell.direction == Qt::RightToLeft;
    painter->fillRect(rightToLeft ? room.left() : room.right(), room.top(), 1, room.height(),
                      colour);
}

void TextCellDelegate::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QStyleOptionViewItem& cell, const QModelIndex& index) const {
    if (!plainText(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = styleOf(cell);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    if (paintFigures(painter, cell, textRect)) {
        return;
    }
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
    // The text fits within the cell's margins and the panel fills the cell: the clip
    // paintInRoom() set keeps both inside it.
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

// Figures that fit, drawn from their glyphs where the layout would put them: a text of figures
// new to the cell is not laid out at all.
bool TextCellDelegate::paintFigures(QPainter* painter, const QStyleOptionViewItem& cell,
                                    const QRect& textRect) const {
    if (cell.direction != Qt::LeftToRight || cell.text.isEmpty()) {
        return false;
    }
    const std::optional<FigureWidths::Run> run = figures_.glyphRun(cell.text, cell.font);
    if (!run || run->width > textRect.width()) {
        return false;
    }
    styleOf(cell)->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(cell.palette.color(colourGroup(cell), role));
    const QSize line(textRect.width(), static_cast<int>(run->height));
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment, line, textRect);
    painter->drawGlyphRun(QPointF(textRect.x() + lineStart(cell, textRect.width(), run->width),
                                  placed.top() + run->ascent),
                          run->glyphs);
    return true;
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
    const Measured measure = measured({layout.text, layout.font, layout.direction});
    text->height = measure.height;
    text->fits = measure.width <= layout.width;
    const LaidOutText* kept = text.get();
    texts_.insert(layout, text.release());
    return *kept;
}

TextCellDelegate::Measured TextCellDelegate::measured(const Measure& measure) const {
    const auto direction = static_cast<Qt::LayoutDirection>(measure.direction);
    if (const std::optional<QSizeF> figures =
            figures_.measure(measure.text, measure.font, direction)) {
        return {figures->width(), figures->height()};
    }
    if (const Measured* kept = measures_.object(measure)) {
        return *kept;
    }
    const QSizeF size = laidOutSize(measure.text, measure.font, direction);
    measures_.insert(measure, new Measured{size.width(), size.height()});
    return {size.width(), size.height()};
}

}  // namespace dd
