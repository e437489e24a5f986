// SPDX-License-Identifier: MIT
// Where the felt, the rank cards, the spots, the stacks and the ring lie on the board.
#pragma once

#include "types.h"

#include <array>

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

constexpr Box CoinBox(SpotIndex spot) {
    return {kCoins[spot].left, kCoins[spot].top, kCoinSize, kCoinSize};
}
constexpr Box AmountBox(SpotIndex spot) {
    return {kCoins[spot].left, kCoins[spot].top + kAmountDrop, kAmountWidth, kAmountHeight};
}

// Seat stacks: the image with the label over its middle, one every 40 pixels.
inline constexpr int kStackTop = 320;
inline constexpr int kStackLabelTop = 328;
constexpr int StackLeft(Seat seat) {
    return 16 + 40 * seat;
}
constexpr Box StackImageBox(Seat seat) {
    return {StackLeft(seat), kStackTop, 32, 32};
}
constexpr Box StackLabelBox(Seat seat) {
    return {StackLeft(seat), kStackLabelTop, 32, 14};
}

// The current seat's ring: 4 pixels left of the stack image, same top.
inline constexpr int kRingWidth = 40;
inline constexpr int kRingHeight = 32;
inline constexpr int kRingPenWidth = 2;
constexpr Box RingBox(Seat seat) {
    return {StackLeft(seat) - 4, kStackTop, kRingWidth, kRingHeight};
}

}  // namespace dd::geometry
