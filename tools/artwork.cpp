// SPDX-License-Identifier: MIT
// The catalogue of every picture the generator draws, under the file names the program loads.
#include "artwork.h"

#include "buttons.h"
#include "cards.h"
#include "case_keeper.h"
#include "checks.h"
#include "cursors.h"
#include "dealing_box.h"
#include "pixel_canvas.h"
#include "pixel_svg.h"

#include <array>

namespace dd::art {

namespace {

constexpr int kCardCount = 52;
constexpr int kSeatCount = 7;

}  // namespace

std::vector<Artwork> drawResourceArtwork() {
    std::vector<Artwork> artwork;
    for (int card = 0; card < kCardCount; ++card) {
        artwork.push_back({QStringLiteral("card%1.png").arg(card), toVgaIndexed(drawCard(card))});
    }
    artwork.push_back({QStringLiteral("case.png"), toVgaIndexed(drawCaseKeeper())});
    artwork.push_back({QStringLiteral("hicard.png"), toVgaIndexed(drawHighCard())});
    for (int seat = 0; seat < kSeatCount; ++seat) {
        artwork.push_back({QStringLiteral("check%1.png").arg(seat), drawCheck(seat)});
        artwork.push_back({QStringLiteral("copper%1.png").arg(seat), drawCopper(seat)});
    }
    artwork.push_back({QStringLiteral("null.png"), drawEmptySpot()});
    for (const BoxPiece& piece : drawDealingBox()) {
        artwork.push_back({piece.name + QStringLiteral(".png"), piece.image});
    }
    artwork.push_back({QStringLiteral("playbut.png"), drawPlayGlyph()});
    artwork.push_back({QStringLiteral("pullbut.png"), drawPullGlyph()});
    artwork.push_back({QStringLiteral("placebut.png"), drawPlaceGlyph()});
    artwork.push_back({QStringLiteral("copperbut.png"), drawCopperGlyph()});
    artwork.push_back({QStringLiteral("mainicon.png"), drawProgramIcon(32)});
    // Cursors have a folder of their own: the cursor COPPER2 and the icon COPPER2 are different
    // pictures under the same name.
    artwork.push_back({QStringLiteral("cursors/coin2.png"), drawCoinCursor()});
    artwork.push_back({QStringLiteral("cursors/copper2.png"), drawCopperCursor()});
    artwork.push_back({QStringLiteral("cursors/hand2.png"), drawHandCursor()});
    return artwork;
}

std::vector<Artwork> drawInstallIcons() {
    // Drawn at 16 and 32 pixels and enlarged by whole factors, so every size stays crisp.
    struct IconSize {
        int size;
        int drawnAt;
    };
    constexpr std::array kSizes = {IconSize{16, 16}, IconSize{32, 32},  IconSize{48, 16},
                                   IconSize{64, 32}, IconSize{128, 32}, IconSize{256, 32}};
    std::vector<Artwork> icons;
    for (const IconSize& entry : kSizes) {
        const QImage drawn = drawProgramIcon(entry.drawnAt);
        icons.push_back({QStringLiteral("%1x%1/apps/dustdeal.png").arg(entry.size),
                         enlarged(drawn, entry.size / entry.drawnAt)});
    }
    return icons;
}

SvgArtwork drawScalableIcon() {
    return {QStringLiteral("scalable/apps/dustdeal.svg"), pixelArtSvg(drawProgramIcon(32))};
}

}  // namespace dd::art
