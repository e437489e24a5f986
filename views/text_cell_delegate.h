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

namespace dd {

class TextCellDelegate : public QStyledItemDelegate {
public:
    explicit TextCellDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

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

private:
    struct LaidOutText {
        QStaticText glyphs;
        qreal height = 0;
        bool fits = false;  // on one line within the cell
    };

    const LaidOutText& laidOut(const Layout& layout) const;

    mutable QCache<Layout, LaidOutText> texts_;
    mutable int textsLaidOut_ = 0;
};

std::size_t qHash(const TextCellDelegate::Layout& layout, std::size_t seed = 0);

}  // namespace dd
