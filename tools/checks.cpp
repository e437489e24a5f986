// SPDX-License-Identifier: MIT
// The seats' checks, the coppered bets, the empty spot and the chip shapes they are made of.
#include "checks.h"

#include "palette.h"
#include "pixel_canvas.h"

#include <cstdlib>

namespace dd::art {

namespace {

constexpr int kIconSize = 32;
constexpr int kFaceX = 3;
constexpr int kFaceY = 1;
constexpr int kFaceDiameter = 26;
constexpr int kStackLayers = 2;
constexpr int kLayerStep = 2;

// Eight spots round the rim, on the axes and the diagonals; coordinates doubled about the centre.
bool onEdgeSpot(int dx2, int dy2, int diameter, int inner) {
    const int r2 = dx2 * dx2 + dy2 * dy2;
    const int outer = diameter - 2;
    if (r2 > outer * outer || r2 < inner * inner) {
        return false;
    }
    const int width = diameter / 8;
    return std::abs(dx2) <= width || std::abs(dy2) <= width ||
           std::abs(std::abs(dx2) - std::abs(dy2)) <= width;
}

void drawEdgeSpots(QImage& image, int x, int y, int diameter, int inlay, QRgb colour) {
    for (int row = y; row < y + diameter; ++row) {
        for (int column = x; column < x + diameter; ++column) {
            const int dx2 = 2 * (column - x) + 1 - diameter;
            const int dy2 = 2 * (row - y) + 1 - diameter;
            if (onEdgeSpot(dx2, dy2, diameter, inlay)) {
                putPixel(image, column, row, colour);
            }
        }
    }
}

// The light marks on the visible edge of a lower check, on its bottom row.
void drawEdgeStripes(QImage& image, int row) {
    for (int column = kFaceX + 3; column < kFaceX + kFaceDiameter - 3; ++column) {
        if (column % 6 < 2 && qAlpha(image.pixel(column, row)) != 0) {
            putPixel(image, column, row, kWhite);
        }
    }
}

}  // namespace

void drawChip(QImage& image, int x, int y, int diameter, QRgb colour) {
    fillEllipse(image, x - 1, y - 1, diameter + 2, diameter + 2, kBlack);
    fillEllipse(image, x, y, diameter, diameter, colour);
    // The inlay takes three quarters of the face, centred on the same pixel grid.
    const int inlay = diameter * 3 / 4 + (diameter - diameter * 3 / 4) % 2;
    const int inset = (diameter - inlay) / 2;
    drawEdgeSpots(image, x, y, diameter, inlay, kWhite);
    fillEllipse(image, x + inset, y + inset, inlay, inlay, shade(colour, 110));
    fillEllipse(image, x + inset + 1, y + inset + 1, inlay - 2, inlay - 2, tint(colour, 190));
}

void drawPenny(QImage& image, int x, int y, int diameter) {
    fillEllipse(image, x, y, diameter, diameter, kCopperDeep);
    fillEllipse(image, x + 1, y + 1, diameter - 2, diameter - 2, kCopperLight);
    fillEllipse(image, x + 2, y + 2, diameter - 3, diameter - 3, kCopperDark);
    fillEllipse(image, x + 2, y + 2, diameter - 4, diameter - 4, kCopper);
    frameEllipse(image, x + 4, y + 4, diameter - 8, diameter - 8, kCopperDark);
}

QImage drawCheck(int seat) {
    const QRgb colour = kSeatColours.at(static_cast<std::size_t>(seat));
    QImage image = newCanvas(kIconSize, kIconSize, kClear);
    // The checks under the top one show only their edges, striped like the rim.
    for (int layer = kStackLayers; layer > 0; --layer) {
        const int top = kFaceY + kLayerStep * layer;
        fillEllipse(image, kFaceX - 1, top - 1, kFaceDiameter + 2, kFaceDiameter + 2, kBlack);
        fillEllipse(image, kFaceX, top, kFaceDiameter, kFaceDiameter, shade(colour, 70));
        drawEdgeStripes(image, top + kFaceDiameter - 1);
    }
    drawChip(image, kFaceX, kFaceY, kFaceDiameter, colour);
    return image;
}

QImage drawCopper(int seat) {
    QImage image = drawCheck(seat);
    drawPenny(image, kFaceX + 3, kFaceY + 3, kFaceDiameter - 6);
    return image;
}

QImage drawEmptySpot() {
    QImage image = newCanvas(kIconSize, kIconSize, kClear);
    // One faint ring: it marks the spot on the felt without hiding the rank card beneath.
    frameEllipse(image, kFaceX, kFaceY + 1, kFaceDiameter, kFaceDiameter, 0x8c005800);
    return image;
}

}  // namespace dd::art
