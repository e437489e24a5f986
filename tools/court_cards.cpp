// SPDX-License-Identifier: MIT
// The pictures of the Jack, Queen and King: a half figure drawn twice, turned, inside a frame.
#include "cards.h"
#include "palette.h"
#include "pips.h"
#include "pixel_canvas.h"

#include <array>
#include <string_view>

namespace dd::art {

namespace {

using std::string_view;

// The frame of the picture and its inner half height.
constexpr int kFrameX = 8;
constexpr int kFrameY = 3;
constexpr int kFrameWidth = kCardWidth - 2 * kFrameX;
constexpr int kFrameHeight = kCardHeight - 2 * kFrameY;
constexpr int kHalfHeight = kFrameHeight / 2 - 1;

// k outline, w face and linen, y gold, g silver, r robe, b trim, f flower, l leaf; the top right
// corner is kept free for the suit mark.
constexpr std::array<string_view, kHalfHeight> kKing = {
    "...y...y...y......", "...yy.yyy.yy......", "...yyyyyyyyy......", "...yryybyyry......",
    "..kkkkkkkkkkk.....", "..kwwwwwwwwwk.....", "..kwkkwwwkkwk..yy.", "..kwwwwkwwwwk..yy.",
    "..kggwwkwwggk...y.", "..kgggkkkgggk...y.", "..kgggggggggk...y.", "...kgggggggk....y.",
    ".wwwwkgggkwwww..y.", "wkwwkwkgkwkwwk.ky.", "rrrrrwwkwwrrrrkwk.", "rrrrrrrwrrrrrrrk..",
    "rbbrrrrkrrrrbbrr..", "rbbrrrrkrrrrbbrr..", "rrrrrrrkrrrrrrrr..", "yyyyyyyyyyyyyyyyy.",
    "rbrbrbrbrbrbrbrbr.", "brbrbrbrbrbrbrbrb.",
};

constexpr std::array<string_view, kHalfHeight> kQueen = {
    "....y.y.y.........", "....yyyyy.........", "...yyryryy........", "..yykkkkkkyy......",
    "..ykwwwwwwkyy.....", "..ykwkwwkwkyy.....", "..ykwwwkwwkyy.....", "..ykwwffwwkyy.....",
    "..yykwwwwkyyy..f..", "..yyykkkkyyyy.fff.", ".yyyywwwwyyyy..f..", ".yyywkwwkwyyy..l..",
    "yyybbbwwbbbyy..l..", "yybbbbbbbbbbb.ll..", "ybbbwbbbbwbbbkl...", "bbbwwwbbbwwwbkwk..",
    "bbbbwbbbbbwbbkwk..", "bbbbbbbbbbbbbbkk..", "bbybbybbybbybbbb..", "yyyyyyyyyyyyyyyyy.",
    "bybybybybybybybyb.", "ybybybybybybybyby.",
};

constexpr std::array<string_view, kHalfHeight> kJack = {
    ".......rr.........", "...bbbbbrr........", "..bbbbbbbbb.......", ".kkkkkkkkkkk......",
    "..ykwwwwwwky......", "..ykwkwwkwky......", "..ykwwwkwwky......", "..ykwwkkwwky...k..",
    "..yykwwwwkyy..kkk.", "...yykkkkyy....k..", "....kwwwwk.....k..", "..rrrkwwkrrr...k..",
    ".rrrrrkkrrrrr.kwk.", "rrbbrrrrrrbbrrkwk.", "rbbbbrrrrbbbbrrk..", "rbbbbrrrrbbbbr.k..",
    "rrbbrrrrrrbbrr.k..", "rrrrrrrrrrrrrr.k..", "ryyyyyyyyyyyyr.k..", "yyyyyyyyyyyyyyyyy.",
    "rrrrrrrrrrrrrrrrr.", "rbrbrbrbrbrbrbrbr.",
};

constexpr std::array<std::array<string_view, kHalfHeight>, 3> kCourts = {kJack, kQueen, kKing};

}  // namespace

void drawCourtPicture(QImage& card, int rank, int suit) {
    // Red suits wear red robes with blue trim, black suits the other way round.
    const QRgb robe = isRedSuit(suit) ? kRed : kBlue;
    const QRgb trim = isRedSuit(suit) ? kBlue : kRed;
    const std::array inks = {Ink{'k', kBlack},  Ink{'w', kWhite}, Ink{'y', kYellow},
                             Ink{'g', kSilver}, Ink{'r', robe},   Ink{'b', trim},
                             Ink{'f', kRed},    Ink{'l', kGreen}};
    const Sprite half = kCourts.at(static_cast<std::size_t>(rank - 10));
    const int innerX = kFrameX + 1;
    const int innerY = kFrameY + 1;
    drawSprite(card, innerX, innerY, half, inks);
    drawSprite(card, innerX, innerY + kHalfHeight, half, inks, Turn::UpsideDown);
    frameRect(card, kFrameX, kFrameY, kFrameWidth, kFrameHeight, suitColour(suit));
    const int markX = kFrameX + kFrameWidth - 6;
    drawPip(card, markX, innerY, suit, PipSize::Small);
    drawPip(card, kCardWidth - markX - 5, kCardHeight - innerY - 5, suit, PipSize::Small,
            Turn::UpsideDown);
}

}  // namespace dd::art
