// SPDX-License-Identifier: MIT
// Paints a table's plain text cells as the style does, each from a picture drawn once: the odds
// and statistics tables repaint dozens of cells after each turn, most of them showing a text
// they have shown before, and the style lays out each cell's text anew three times over.
#pragma once

#include "figure_widths.h"

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QRgb>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

#include <cstddef>

class QTableView;

namespace dd {

class TextCellDelegate : public QStyledItemDelegate {
public:
    // Who draws the grid between the cells: the view, which strokes each of its lines a pixel
    // at a time over every part of the table it repaints, or this painter, which fills the lines
    // beside each cell it paints.
    enum class GridLines { ByTheView, BesideEachCell };

    explicit TextCellDelegate(QTableView* table, GridLines grid = GridLines::ByTheView);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The style's size for a plain text cell, from the text measured once: the odds window fits
    // its columns to every new text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Texts laid out so far; a text shown again is drawn from its first layout.
    int textsLaidOut() const { return textsLaidOut_; }
    // Cells drawn so far; a cell shown again as it was is copied from its first picture.
    int cellsDrawn() const { return cellsDrawn_; }

    struct Layout {
        QString text;
        QFont font;
        int width = 0;
        int alignment = 0;
        int direction = 0;
        bool wrapped = false;
        bool operator==(const Layout&) const = default;
    };
    struct Measure {
        QString text;
        QFont font;
        int direction = 0;
        bool operator==(const Measure&) const = default;
    };

    // A cell's picture: everything it shows, and everything that goes into its pixels.
    struct Look {
        QString text;
        QFont font;
        QSize size;
        int state = 0;
        int features = 0;
        int alignment = 0;
        int direction = 0;
        int dotsPerInch = 0;
        qreal pixelRatio = 1;
        QRgb textColour = 0;
        QRgb background = 0;
        QRgb highlight = 0;
        QRgb gridColour = 0;
        bool operator==(const Look&) const = default;
    };

private:
    // The cell with the room the view leaves for the grid's lines, where this painter fills them.
    QRect roomOf(const QStyleOptionViewItem& cell) const;
    // The cell's picture, drawn the first time it looks so; none where what lies under the cell
    // is not a plain colour, or the picture would not land on whole pixels.
    const QPixmap* picture(const QPainter& painter, const QStyleOptionViewItem& option,
                           const QStyleOptionViewItem& cell, const QModelIndex& index,
                           const QRect& room) const;
    void paintInRoom(QPainter* painter, const QStyleOptionViewItem& option,
                     const QStyleOptionViewItem& cell, const QModelIndex& index,
                     const QRect& room) const;
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QStyleOptionViewItem& cell, const QModelIndex& index) const;
    bool paintFigures(QPainter* painter, const QStyleOptionViewItem& cell,
                      const QRect& textRect) const;
    // The lines the view leaves room for below the cell and at its trailing side, in the view's
    // own colour.
    void paintGridBeside(QPainter* painter, const QStyleOptionViewItem& cell,
                         const QRect& room) const;

    struct LaidOutText {
        QStaticText glyphs;
        qreal height = 0;
        bool fits = false;  // on one line within the cell
    };

    // The text on one line as wide as it needs, as the style measures it.
    struct Measured {
        qreal width = 0;
        qreal height = 0;
    };

    const LaidOutText& laidOut(const Layout& layout) const;
    // Figures summed from their characters' widths, other texts laid out once.
    Measured measured(const Measure& measure) const;

    GridLines grid_;
    mutable QCache<Layout, LaidOutText> texts_;
    mutable FigureWidths figures_;
    mutable QCache<Measure, Measured> measures_;
    mutable QCache<Look, QPixmap> pictures_;  // at a cost of a kilobyte each
    mutable int textsLaidOut_ = 0;
    mutable int cellsDrawn_ = 0;
};

std::size_t qHash(const TextCellDelegate::Layout& layout, std::size_t seed = 0);
std::size_t qHash(const TextCellDelegate::Measure& measure, std::size_t seed = 0);
std::size_t qHash(const TextCellDelegate::Look& look, std::size_t seed = 0);

}  // namespace dd
