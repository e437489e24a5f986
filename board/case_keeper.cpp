// SPDX-License-Identifier: MIT
// The case keeper: bead wires drawn pixel for pixel into a copy of the CASE picture.
#include "case_keeper.h"

#include "board_canvas.h"
#include "board_layout.h"
#include "card_names.h"
#include "pixel_art_label.h"
#include "vga_palette.h"

#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

namespace dd {

namespace {

using layout::kImageCase;

using palette::kBlack;
using palette::kBlue;
using palette::kNavy;
using palette::kYellow;

// Panels and wires as (x1, y1)-(x2, y2): columns x1..x2-1, rows y1..y2-1.
struct Corners {
    int x1, y1, x2, y2;
};
constexpr Corners kUpperPanel{10, 8, 136, 32};
constexpr Corners kLowerPanel{10, 70, 136, 95};
constexpr int kWireSpacing = 18;
constexpr int kWireOffset = 19;
constexpr int kFirstUpperWire = 1;  // no wire over the card back
constexpr int kWiresPerPanel = 7;

constexpr int kUpperRanks = 6;  // Ace .. Six on the upper panel, Seven .. King below
constexpr int kBeadWidth = 17;
constexpr int kBeadHeight = 3;
constexpr int kBeadPitch = 4;
constexpr int kSlotCount = 6;

// Slots holding a bead for each count 0..4: one bead per card shown moves to the far end.
constexpr int kBeadsPerRank = 4;
constexpr std::array<std::array<int, kBeadsPerRank>, kBeadsPerRank + 1> kBeadSlots{{
    {0, 1, 2, 3},
    {0, 1, 2, 5},
    {0, 1, 4, 5},
    {0, 3, 4, 5},
    {2, 3, 4, 5},
}};

// Pixels outside the picture are skipped, so a CASE of another size never breaks drawing.
// The picture is RGB32, so a row of pixels is a row of QRgb.
void fillRows(QImage& image, const QRect& area, QRgb colour) {
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + clipped.left(), row + clipped.right() + 1, colour);
    }
}

// The outermost ring of pixels in the pen colour, the inside in the brush colour.
void drawRectangle(QImage& image, const Corners& c, QRgb pen, QRgb brush) {
    const QRect area(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1));
    fillRows(image, area, pen);
    fillRows(image, area.adjusted(1, 1, -1, -1), brush);
}

void drawVerticalLine(QImage& image, int x, int y1, int y2, QRgb pen) {
    fillRows(image, QRect(QPoint(x, y1), QPoint(x, y2 - 1)), pen);
}

int columnLeft(Rank rank) {
    return kUpperPanel.x1 +
           kWireSpacing * (rank < kUpperRanks ? kUpperRanks - rank : rank - kUpperRanks);
}

void drawPanelsAndWires(QImage& image) {
    drawRectangle(image, kUpperPanel, kYellow, kYellow);
    drawRectangle(image, kLowerPanel, kYellow, kYellow);
    for (int i = 0; i < kWiresPerPanel; ++i) {
        const int x = kWireSpacing * i + kWireOffset;
        if (i >= kFirstUpperWire) {
            drawVerticalLine(image, x, kUpperPanel.y1, kUpperPanel.y2, kBlack);
        }
        drawVerticalLine(image, x, kLowerPanel.y1, kLowerPanel.y2, kBlack);
    }
}

}  // namespace

CaseKeeper::CaseKeeper(QWidget* canvas, const QImage& casePicture, QObject* parent)
    : QObject(parent),
      picture_(casePicture.convertToFormat(QImage::Format_RGB32)),
      image_(new PixelArtLabel(canvas)) {
    image_->setObjectName(QStringLiteral("ImageCase"));
    placeOnBoard(*image_, kImageCase);
    image_->setToolTip(tr("Case"));
    image_->setAccessibleName(tr("Case keeper"));
    showPicture();
}

// A turn moves the beads of one or two ranks: only their columns are drawn again, each as the
// whole drawing leaves it.
void CaseKeeper::DrawCaseKeeper(const RankCounts& counts) {
    if (!drawn_) {
        drawPanelsAndWires(picture_);
    }
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        if (drawn_ && (*drawn_)[rank] == counts[rank]) {
            continue;
        }
        if (drawn_) {
            clearColumn(rank);
        }
        const int count = counts[rank];
        if (count >= static_cast<int>(kBeadSlots.size())) {
            continue;  // one deck never shows a fifth card of a rank
        }
        for (const int slot : kBeadSlots[count]) {
            drawBeadPixels(rank, slot);
        }
    }
    const bool changed = drawn_ != counts;
    drawn_ = counts;
    if (changed) {
        showPicture();
    }
    describeCounts(counts);
}

// "Ace 1 shown, 3 left; Deuce 0 shown, 4 left; ...": the beads as a reader hears them.
// A turn changes the counts of one or two ranks; the others' texts are kept.
void CaseKeeper::describeCounts(const RankCounts& counts) {
    QStringList ranks;
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        RankText& described = rankTexts_[rank];
        if (described.count != counts[rank]) {
            described.count = counts[rank];
            described.text = tr("%1 %n shown, %3 left", nullptr, counts[rank])
                                 .arg(localRankName(rank))
                                 .arg(kBeadsPerRank - counts[rank]);
        }
        ranks << described.text;
    }
    image_->setAccessibleDescription(ranks.join(QStringLiteral("; ")));
}

void CaseKeeper::DrawBead(Rank rank, int slot) {
    drawBeadPixels(rank, slot);
    drawn_.reset();  // the picture shows more than counts tell
    showPicture();
}

// The rank's beads lie on the panel's rows, from its left edge to one pixel past its wire's
// other side.
void CaseKeeper::clearColumn(Rank rank) {
    const Corners& panel = rank < kUpperRanks ? kUpperPanel : kLowerPanel;
    const int left = columnLeft(rank);
    drawRectangle(picture_, {left, panel.y1, left + kBeadWidth, panel.y2}, kYellow, kYellow);
    drawVerticalLine(picture_, left + kWireOffset - kUpperPanel.x1, panel.y1, panel.y2, kBlack);
}

void CaseKeeper::drawBeadPixels(Rank rank, int slot) {
    if (rank < 0 || rank >= kRankCount || slot < 0 || slot >= kSlotCount) {
        return;
    }
    const bool upper = rank < kUpperRanks;
    const int left = columnLeft(rank);
    const int top = upper ? kUpperPanel.y1 + kBeadPitch * (kSlotCount - 1 - slot)
                          : kLowerPanel.y1 + 1 + kBeadPitch * slot;
    drawRectangle(picture_, {left, top, left + kBeadWidth, top + kBeadHeight}, kNavy, kBlue);
}

// The label keeps its own copy, so the screen shows the last drawing until the next one.
void CaseKeeper::showPicture() {
    image_->setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace dd
