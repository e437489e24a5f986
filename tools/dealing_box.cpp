// SPDX-License-Identifier: MIT
// The dealing box over the player's card, in four overlapping icons, and the program icon.
#include "dealing_box.h"

#include "checks.h"
#include "palette.h"
#include "pips.h"
#include "pixel_canvas.h"
#include "pixel_font.h"

#include <array>

namespace dd::art {

namespace {

// The box spans (255, 12)..(303, 75) on the board; the card lies at (264, 16), 36 x 52.
constexpr int kBoxWidth = 49;
constexpr int kBoxHeight = 64;
constexpr QRect kCard(9, 4, 36, 52);
// The window in the lid is a pixel smaller than the card on every side, so the lid holds it.
constexpr QRect kWindow = kCard.adjusted(1, 1, -1, -1);
constexpr int kPieceSize = 32;

struct PieceOffset {
    const char* name;
    QPoint offset;
};

// Board positions minus the box's corner (255, 12).
constexpr std::array kPieces = {
    PieceOffset{"boxnw", {0, 0}},
    PieceOffset{"boxne", {17, 0}},
    PieceOffset{"boxsw", {0, 32}},
    PieceOffset{"boxse", {17, 32}},
};

void drawRivet(QImage& box, int x, int y) {
    fillRect(box, x, y, 2, 2, kSteelLight);
    putPixel(box, x + 1, y + 1, kSteelDark);
}

// Nickel-silver lid: bevelled outer edge, grooved left side where the spring sits, rivets.
QImage drawBox() {
    QImage box = newCanvas(kBoxWidth, kBoxHeight, kSteel);
    frameRect(box, 0, 0, kBoxWidth, kBoxHeight, kSteelDeep);
    fillRect(box, 1, 1, kBoxWidth - 2, 1, kSteelLight);
    fillRect(box, 1, 1, 1, kBoxHeight - 2, kSteelLight);
    fillRect(box, 1, kBoxHeight - 2, kBoxWidth - 2, 1, kSteelDark);
    fillRect(box, kBoxWidth - 2, 1, 1, kBoxHeight - 2, kSteelDark);
    for (const int x : {3, 6}) {
        fillRect(box, x, 8, 1, kBoxHeight - 16, kSteelDark);
        fillRect(box, x + 1, 8, 1, kBoxHeight - 16, kSteelLight);
    }
    for (const QPoint rivet : {QPoint(4, 3), QPoint(4, kBoxHeight - 5), QPoint(kBoxWidth - 5, 3),
                               QPoint(kBoxWidth - 5, kBoxHeight - 5)}) {
        drawRivet(box, rivet.x(), rivet.y());
    }
    // The window's rim throws a shadow on the card side and catches the light below.
    frameRect(box, kWindow.left() - 1, kWindow.top() - 1, kWindow.width() + 2, kWindow.height() + 2,
              kSteelDeep);
    fillRect(box, kWindow.left() - 1, kWindow.bottom() + 2, kWindow.width() + 2, 1, kSteelLight);
    fillRect(box, kWindow.right() + 2, kWindow.top() - 1, 1, kWindow.height() + 3, kSteelLight);
    fillRect(box, kWindow.left(), kWindow.top(), kWindow.width(), kWindow.height(), kClear);
    return box;
}

void drawIconCard(QImage& icon, const QRect& card) {
    fillRect(icon, card.left() + 1, card.top() + 1, card.width() - 2, card.height() - 2, kWhite);
    fillRect(icon, card.left() + 1, card.top(), card.width() - 2, 1, kBlack);
    fillRect(icon, card.left() + 1, card.bottom(), card.width() - 2, 1, kBlack);
    fillRect(icon, card.left(), card.top() + 1, 1, card.height() - 2, kBlack);
    fillRect(icon, card.right(), card.top() + 1, 1, card.height() - 2, kBlack);
}

}  // namespace

std::vector<BoxPiece> drawDealingBox() {
    const QImage box = drawBox();
    std::vector<BoxPiece> pieces;
    for (const PieceOffset& piece : kPieces) {
        pieces.push_back({QString::fromLatin1(piece.name),
                          box.copy(piece.offset.x(), piece.offset.y(), kPieceSize, kPieceSize)});
    }
    return pieces;
}

QImage drawProgramIcon(int size) {
    QImage icon = newCanvas(size, size, kClear);
    constexpr int kSpades = 0;
    if (size >= kPieceSize) {
        drawIconCard(icon, QRect(2, 1, 20, 28));
        const std::array inks = {Ink{'#', kBlack}};
        drawSprite(icon, 4, 3, glyph("A"), inks);
        drawPip(icon, 6, 9, kSpades, PipSize::Large);
        drawChip(icon, 15, 15, 16, kRed);
    } else {
        drawIconCard(icon, QRect(1, 0, 10, 14));
        drawPip(icon, 3, 4, kSpades, PipSize::Small);
        drawChip(icon, 7, 7, 8, kRed);
    }
    return icon;
}

}  // namespace dd::art
