// SPDX-License-Identifier: MIT
// The widths of texts made of figures and the signs written with them ("14.6%", "-2.94",
// "97/663"), summed from each character's own width: the odds and statistics tables show dozens
// of such texts a turn that they have not shown before, and Qt's text layout shapes each anew.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dd {

// A text's size on one line, as Qt's text layout measures it (its natural width, and the line's
// height).
QSizeF laidOutSize(const QString& text, const QFont& font, Qt::LayoutDirection direction);

class FigureWidths {
public:
    // The text's size as laidOutSize() gives it, from its characters' widths; nothing for a text
    // with another character or a pair of characters the font moves closer or apart. Each
    // character and each pair is laid out once, the first time a text has it.
    std::optional<QSizeF> measure(const QString& text, const QFont& font,
                                  Qt::LayoutDirection direction);

    // The text's glyphs placed along its line's baseline from the line's start, as the layout
    // places them, with the line's measures; nothing where measure() gives nothing, or for a line
    // laid out from the right, where signs may change places.
    struct Run {
        QGlyphRun glyphs;
        qreal width = 0;
        qreal height = 0;
        qreal ascent = 0;
    };
    std::optional<Run> glyphRun(const QString& text, const QFont& font);

    static constexpr int kSigns = 18;  // the ten figures and the signs beside them

private:
    enum class Pair : std::int8_t { Unknown, Plain, Kerned };
    struct Metrics {
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal height = -1;
        qreal ascent = 0;
        QRawFont face;  // the font's first, which has every sign of a plain width
        std::array<quint32, kSigns> glyphs{};
        std::array<qreal, kSigns> widths{};  // negative: drawn from another font
        std::array<bool, kSigns> known{};
        std::array<Pair, kSigns * kSigns> pairs{};
    };

    Metrics& metricsOf(const QFont& font, Qt::LayoutDirection direction);
    // The character's width, or a negative one where it is drawn from another font.
    qreal width(Metrics& metrics, int sign);
    bool plainPair(Metrics& metrics, int first, int second);

    std::vector<Metrics> fonts_;
};

}  // namespace dd
