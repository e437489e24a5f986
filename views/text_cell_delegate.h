// SPDX-License-Identifier: MIT
// Paints a table's plain text cells as the style does, from text laid out once: the odds and
// statistics tables repaint every cell after each turn, and the style lays out each cell's text
// anew three times over.
#pragma once

#include <QCache>
#include <QFont>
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

private:
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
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
    const Measured& measured(const Measure& measure) const;

    GridLines grid_;
    mutable QCache<Layout, LaidOutText> texts_;
    mutable QCache<Measure, Measured> measures_;
    mutable int textsLaidOut_ = 0;
};

std::size_t qHash(const TextCellDelegate::Layout& layout, std::size_t seed = 0);
std::size_t qHash(const TextCellDelegate::Measure& measure, std::size_t seed = 0);

}  // namespace dd
