// SPDX-License-Identifier: MIT
// The look shared by the board's text labels.
#include "label_look.h"

#include "look.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace dd {

// Gives the board's labels their font, centring and colour, and paints plain one-line labels from
// text laid out once and kept in a static table. paintKeptLabelText tests the label's text and
// box, fetches the line through keptLine, and drawLine places it in the contents rectangle. Colour
// and alignment are applied at each paint and are not part of the key, so a recoloured label
// reuses its layout. The table has no lock, so painting must stay on one thread.
void styleBoardLabel(QLabel& label, const QColor& colour) {
    label.setFont(smallArial());
    label.setAlignment(Qt::AlignCenter);
    setTextColour(label, colour);
}

namespace {

// Shaping a label's text costs tens of thousands of instructions; the board repaints dozens of
// labels a turn, mostly with texts it has shown before.
struct LayoutKey {
    QString text;
    QFont font;
    int dpi;
    Qt::LayoutDirection direction;

    // Equality and LayoutKeyHash must cover the same members: a field left out of both would let
    // one label draw another's layout.
    bool operator==(const LayoutKey& other) const {
        return std::tie(text, font, dpi, direction) ==
               std::tie(other.text, other.font, other.dpi, other.direction);
    }
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const {
        return qHashMulti(0, key.text, key.font, key.dpi, static_cast<int>(key.direction));
    }
};

// One line laid out the way QPainter::drawText lays out a rectangle's text.
struct KeptLine {
    // QTextLayout cannot be copied; held by pointer, the line can still be moved into the table.
    std::unique_ptr<QTextLayout> layout;
    qreal width = 0;
    qreal height = 0;
};

constexpr std::size_t kKeptLayouts = 512;

// The reference points into the table and lasts until a later call clears it, so draw the line
// before asking for another.
const KeptLine& keptLine(const LayoutKey& key, QPaintDevice* device) {
    static std::unordered_map<LayoutKey, KeptLine, LayoutKeyHash> kept;
    if (const auto found = kept.find(key); found != kept.end()) {
        return found->second;
    }
    // With 512 lines kept, the next new key empties the table and starts it again with one.
    // Clearing comes before the insertion, so the line returned survives.
    if (kept.size() >= kKeptLayouts) {
        kept.clear();
    }
    KeptLine line{std::make_unique<QTextLayout>(key.text, key.font, device)};
    QTextOption option;
    option.setTextDirection(key.direction);
    option.setAlignment(Qt::AlignLeft);
    line.layout->setTextOption(option);
    // Without this the layout drops its shaped glyphs at endLayout() and would shape them again
    // when drawn.
    line.layout->setCacheEnabled(true);
    line.layout->beginLayout();
    QTextLine laid = line.layout->createLine();
    laid.setLineWidth(0x01000000);
    laid.setPosition(QPointF(0, 0));
    line.layout->endLayout();
    line.width = laid.naturalTextWidth();
    line.height = laid.ascent() + laid.descent();
    return kept.emplace(key, std::move(line)).first->second;
}

bool plainOneLine(const QLabel& label) {
    const QString& text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool selectable =
        label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const bool special = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'&' || c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
    const bool edgeSpace = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    return plain && !selectable && !special && !edgeSpace && !label.wordWrap();
}

bool plainBox(const QLabel& label) {
    const QFont& font = label.font();
    // A negative indent, the default, amounts to none only because the frame width is zero too.
    return label.frameWidth() == 0 && label.margin() == 0 && label.indent() <= 0 &&
           !font.underline() && !font.overline() && !font.strikeOut();
}

// In a space of 100, a width of 40 starts at 60 when right-aligned, 30 when centred, otherwise 0.
// A text wider than its space gets a negative offset when centred or right-aligned, which drawLine
// then clips.
qreal horizontalOffset(int alignment, qreal space, qreal width) {
    if (alignment & Qt::AlignRight) {
        return space - width;
    }
    return alignment & Qt::AlignHCenter ? (space - width) / 2 : 0;
}

qreal verticalOffset(int alignment, qreal space, qreal height) {
    if (alignment & Qt::AlignBottom) {
        return space - height;
    }
    return alignment & Qt::AlignVCenter ? (space - height) / 2 : 0;
}

// At the offsets QPainter::drawText gives a rectangle's one line: the clip follows the text's
// natural width, the place its advance.
void drawLine(QPainter& painter, const KeptLine& line, const QRectF& rect, int alignment) {
    const qreal top = verticalOffset(alignment, rect.height(), line.height);
    const qreal left = horizontalOffset(alignment, rect.width(), line.width);
    const bool clipped =
        !rect.contains(QRectF(rect.x() + left, rect.y() + top, line.width, line.height));
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    const QTextLine laid = line.layout->lineAt(0);
    const qreal lineLeft = horizontalOffset(alignment, rect.width(), laid.horizontalAdvance());
    laid.draw(&painter, QPointF(rect.x() + lineLeft, rect.y() + top));
    if (clipped) {
        painter.restore();
    }
}

}  // namespace

bool paintKeptLabelText(QLabel& label) {
    if (!plainOneLine(label) || !plainBox(label) || !label.isEnabled()) {
        return false;
    }
    const QString& text = label.text();
    if (text.isEmpty()) {
        return true;
    }
    QPainter painter(&label);
    // The text's own direction decides the side: left alignment becomes right for right-to-left
    // text. The layout takes the painter's direction instead.
    const Qt::LayoutDirection textDirection =
        text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int alignment =
        static_cast<int>(QStyle::visualAlignment(textDirection, label.alignment()));
    const KeptLine& line =
        keptLine({text, painter.font(), label.logicalDpiY(), painter.layoutDirection()}, &label);
    QStyleOption option;
    option.initFrom(&label);
    const QRectF rect = label.contentsRect();
    painter.setPen(QPen(option.palette.brush(label.foregroundRole()), painter.pen().widthF()));
    drawLine(painter, line, rect, alignment);
    return true;
}

}  // namespace dd
