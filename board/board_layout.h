// SPDX-License-Identifier: MIT
// Every rectangle of the board, one section per part: the window, the betting controls, the log
// pane, the card display, the case keeper, and the spots with the stacks and the ring.
#pragma once

#include "betting_modes.h"
#include "types.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace dd::layout {

inline constexpr QPoint kWindowPosition{117, 25};
// The canvas reaches at least the log pane's right edge; the window at its normal size shows
// 498 x 396 of it, and a larger window shows more, the log pane growing into the rest.
inline constexpr QSize kCanvasSize{640, 396};
inline constexpr QSize kViewportSize{498, 396};

struct ButtonPlace {
    const char* objectName;
    QRect rect;
    const char* glyph;  // image resource
    const char* hint;   // English; looked up under "BoardLayout"
};

// In creation order: ButtonPlace after ButtonPull, so it lies in front of it.
inline constexpr std::array<ButtonPlace, 4> kButtons{{
    {"ButtonCopper", QRect(344, 328, 37, 37), "copperbut",
     QT_TRANSLATE_NOOP("BoardLayout", "Copper to bet to lose")},
    {"ButtonPull", QRect(392, 328, 37, 37), "pullbut",
     QT_TRANSLATE_NOOP("BoardLayout", "Pulling bets")},
    {"ButtonPlace", QRect(392, 328, 37, 37), "placebut",
     QT_TRANSLATE_NOOP("BoardLayout", "Placing bets")},
    {"ButtonTurn", QRect(440, 328, 37, 37), "playbut", QT_TRANSLATE_NOOP("BoardLayout", "Play")},
}};
inline constexpr int kButtonCopper = 0;
inline constexpr int kButtonPull = 1;
inline constexpr int kButtonPlace = 2;
inline constexpr int kButtonTurn = 3;

struct LabelPlace {
    const char* objectName;
    QRect rect;
    const char* caption;  // English; looked up under its context
    const char* context = "BoardLayout";
};

inline constexpr std::array<LabelPlace, 3> kLabels{{
    {"LabelCopper", QRect(338, 368, 52, 16), QT_TRANSLATE_NOOP("BoardLayout", "&Copper")},
    // Placing's caption until the mode changes.
    {"LabelPull", QRect(384, 368, 52, 16), modeLook(true).pullLabel, kModesContext},
    {"LabelTurn", QRect(432, 368, 52, 16), QT_TRANSLATE_NOOP("BoardLayout", "Play")},
}};
inline constexpr int kLabelCopper = 0;
inline constexpr int kLabelPull = 1;
inline constexpr int kLabelTurn = 2;

inline constexpr QRect kMemoLog(496, 0, 144, 388);

// The card display.
inline constexpr QRect kImageBanker{200, 16, 36, 52};
inline constexpr QRect kImagePlayer{264, 16, 36, 52};
inline constexpr QRect kLabelBanker{188, 80, 60, 16};
inline constexpr QRect kLabelPlayer{256, 80, 52, 16};

struct BoxPart {
    const char* name;
    QPoint place;
};
// In the order of the icons handed in, which is their stacking order from the bottom.
inline constexpr std::array<BoxPart, 4> kBoxParts{{
    {"ImageBoxne", {272, 12}},
    {"ImageBoxnw", {255, 12}},
    {"ImageBoxse", {272, 44}},
    {"ImageBoxsw", {255, 44}},
}};
inline constexpr int kBoxIconSize = 32;

// The case keeper.
inline constexpr QRect kImageCase{336, 8, 144, 104};

}  // namespace dd::layout

// The spots, the rank cards, the stacks and the ring.
namespace dd::geometry {

struct Point {
    int left;
    int top;
};

struct Box {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr Box kFelt{16, 120, 465, 200};
inline constexpr Box kHiCard{216, 120, 72, 24};

struct RankCardPlace {
    const char* name;
    Point place;
};

// Indexed by Rank; each shows the card of that number, the Ace to the King of spades.
inline constexpr int kRankCardWidth = 36;
inline constexpr int kRankCardHeight = 52;
inline constexpr std::array<RankCardPlace, kRankCount> kRankCards{{
    {"icarda", {432, 164}},
    {"icard2", {364, 164}},
    {"icard3", {296, 164}},
    {"icard4", {228, 164}},
    {"icard5", {160, 164}},
    {"icard6", {92, 164}},
    {"icard7", {24, 204}},
    {"icard8", {92, 248}},
    {"icard9", {160, 248}},
    {"icardt", {228, 248}},
    {"icardj", {296, 248}},
    {"icardq", {364, 248}},
    {"icardk", {432, 248}},
}};

// Coin image of each spot, indexed by SpotIndex; its amount label lies 8 pixels lower.
inline constexpr int kCoinSize = 32;
inline constexpr int kAmountWidth = 32;
inline constexpr int kAmountHeight = 14;
inline constexpr int kAmountDrop = 8;
inline constexpr std::array<Point, kSpotCount> kCoins{{
    {434, 174}, {366, 174}, {298, 174}, {230, 174}, {162, 174}, {94, 174},  {26, 216},  {94, 258},
    {162, 258}, {230, 258}, {298, 258}, {366, 258}, {434, 258}, {230, 116}, {400, 174}, {332, 174},
    {264, 174}, {196, 174}, {128, 174}, {60, 192},  {60, 236},  {128, 258}, {196, 258}, {264, 258},
    {332, 258}, {400, 258}, {434, 216}, {366, 216}, {298, 216}, {230, 216}, {162, 216}, {94, 216},
    {412, 142}, {344, 142}, {276, 142}, {208, 142}, {140, 142}, {140, 290}, {208, 290}, {276, 290},
    {344, 290}, {412, 290}, {412, 202}, {344, 202}, {276, 202}, {208, 202}, {140, 202}, {412, 230},
    {344, 230}, {276, 230}, {208, 230}, {140, 230}, {366, 116}, {162, 116},
}};

constexpr Box coinBox(SpotIndex spot) {
    return {kCoins[spot].left, kCoins[spot].top, kCoinSize, kCoinSize};
}
constexpr Box amountBox(SpotIndex spot) {
    return {kCoins[spot].left, kCoins[spot].top + kAmountDrop, kAmountWidth, kAmountHeight};
}

// Seat stacks: the image with the label over its middle, one every 40 pixels.
inline constexpr int kStackTop = 320;
inline constexpr int kStackLabelTop = 328;
constexpr int stackLeft(Seat seat) {
    return 16 + 40 * seat;
}
constexpr Box stackImageBox(Seat seat) {
    return {stackLeft(seat), kStackTop, 32, 32};
}
constexpr Box stackLabelBox(Seat seat) {
    return {stackLeft(seat), kStackLabelTop, 32, 14};
}

// The current seat's ring: 4 pixels left of the stack image, same top.
inline constexpr int kRingWidth = 40;
inline constexpr int kRingHeight = 32;
inline constexpr int kRingPenWidth = 2;
constexpr Box ringBox(Seat seat) {
    return {stackLeft(seat) - 4, kStackTop, kRingWidth, kRingHeight};
}

}  // namespace dd::geometry
