// SPDX-License-Identifier: MIT
// Figures' widths, measured one character and one pair at a time.

#include "figure_widths.h"

#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace dd {
namespace {

// The widest line Qt's text layout measures, as the style gives a text with no width to keep to.
constexpr qreal kUnbounded = std::numeric_limits<int>::max() / 256;
constexpr char16_t kNoBreakSpace = 0x00a0;
// The figures, then the signs the odds and statistics write beside them in every language.
constexpr std::array<char16_t, FigureWidths::kSigns> kSignCharacters = {
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',          u'8',
    u'9', u'.', u',', u'%', u'+', u'-', u'/', kNoBreakSpace, 0x2212 /* minus */};

// The character's place among the signs, or -1.
int signOf(QChar character) {
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9') {
        return code - u'0';
    }
    for (std::size_t i = 10; i < kSignCharacters.size(); ++i) {
        if (code == kSignCharacters[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QChar characterOf(int sign) {
    return QChar(kSignCharacters[static_cast<std::size_t>(sign)]);
}

struct Line {
    qreal width = 0;    // without the spaces it ends in
    qreal advance = 0;  // with them
    qreal height = 0;
    qreal ascent = 0;
};

Line laidOut(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    QTextOption options;
    options.setWrapMode(QTextOption::ManualWrap);
    options.setTextDirection(direction);
    QTextLayout layout(text, font);
    layout.setTextOption(options);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kUnbounded);
    const Line measured{line.naturalTextWidth(), line.horizontalAdvance(), line.height(),
                        line.ascent()};
    layout.endLayout();
    return measured;
}

}  // namespace

QSizeF laidOutSize(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    const Line line = laidOut(text, font, direction);
    return {line.width, line.height};
}

std::optional<QSizeF> FigureWidths::measure(const QString& text, const QFont& font,
                                            Qt::LayoutDirection direction) {
    // A space at the end is left out of the width; one at the start is not, but is rare.
    if (text.isEmpty() || text.front() == QChar(kNoBreakSpace) ||
        text.back() == QChar(kNoBreakSpace)) {
        return std::nullopt;
    }
    Metrics& metrics = metricsOf(font, direction);
    qreal total = 0;
    int previous = -1;
    for (const QChar character : text) {
        const int sign = signOf(character);
        if (sign < 0) {
            return std::nullopt;
        }
        const qreal own = width(metrics, sign);
        if (own < 0 || (previous >= 0 && !plainPair(metrics, previous, sign))) {
            return std::nullopt;
        }
        total += own;
        previous = sign;
    }
    return QSizeF(total, metrics.height);
}

std::optional<FigureWidths::Run> FigureWidths::glyphRun(const QString& text, const QFont& font) {
    const std::optional<QSizeF> size = measure(text, font, Qt::LeftToRight);
    if (!size) {
        return std::nullopt;
    }
    Metrics& metrics = metricsOf(font, Qt::LeftToRight);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0;
    for (const QChar character : text) {
        const auto sign = static_cast<std::size_t>(signOf(character));
        // A sign the first face lacks has a width of its own and fails measure() above.
        if (metrics.glyphs[sign] == 0) {
            return std::nullopt;
        }
        glyphs.append(metrics.glyphs[sign]);
        positions.append(QPointF(x, 0));
        x += metrics.widths[sign];
    }
    Run run{{}, size->width(), size->height(), metrics.ascent};
    run.glyphs.setRawFont(metrics.face);
    run.glyphs.setGlyphIndexes(glyphs);
    run.glyphs.setPositions(positions);
    return run;
}

FigureWidths::Metrics& FigureWidths::metricsOf(const QFont& font, Qt::LayoutDirection direction) {
    for (Metrics& metrics : fonts_) {
        if (metrics.direction == direction && metrics.font == font) {
            return metrics;
        }
    }
    Metrics& metrics = fonts_.emplace_back();
    metrics.font = font;
    metrics.direction = direction;
    const Line figure = laidOut(QStringLiteral("0"), font, direction);
    metrics.height = figure.height;
    metrics.ascent = figure.ascent;
    metrics.face = QRawFont::fromFont(font);
    QString signs;
    for (int sign = 0; sign < kSigns; ++sign) {
        signs += characterOf(sign);
    }
    const QList<quint32> glyphs = metrics.face.glyphIndexesForString(signs);
    if (glyphs.size() == kSigns) {
        std::copy(glyphs.begin(), glyphs.end(), metrics.glyphs.begin());
    }
    return metrics;
}

qreal FigureWidths::width(Metrics& metrics, int sign) {
    const auto at = static_cast<std::size_t>(sign);
    if (!metrics.known[at]) {
        const Line line = laidOut(QString(characterOf(sign)), metrics.font, metrics.direction);
        // A character the font lacks comes from another, with a line of another height.
        metrics.widths[at] = line.height == metrics.height ? line.advance : -1;
        metrics.known[at] = true;
    }
    return metrics.widths[at];
}

bool FigureWidths::plainPair(Metrics& metrics, int first, int second) {
    Pair& pair = metrics.pairs[static_cast<std::size_t>(first * kSigns + second)];
    if (pair == Pair::Unknown) {
        const QChar both[] = {characterOf(first), characterOf(second)};
        const Line line = laidOut(QString(both, 2), metrics.font, metrics.direction);
        const bool plain = line.advance == width(metrics, first) + width(metrics, second) &&
                           line.height == metrics.height;
        pair = plain ? Pair::Plain : Pair::Kerned;
    }
    return pair == Pair::Plain;
}

}  // namespace dd
