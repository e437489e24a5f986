// SPDX-License-Identifier: MIT
// The colours of the artwork: the standard VGA 16-colour palette and a few tints for the icons.
#pragma once

#include <QColor>

#include <array>

namespace dd::art {

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kMaroon = 0xff800000;
inline constexpr QRgb kGreen = 0xff008000;
inline constexpr QRgb kOlive = 0xff808000;
inline constexpr QRgb kNavy = 0xff000080;
inline constexpr QRgb kPurple = 0xff800080;
inline constexpr QRgb kTeal = 0xff008080;
inline constexpr QRgb kSilver = 0xffc0c0c0;
inline constexpr QRgb kGrey = 0xff808080;
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kLime = 0xff00ff00;
inline constexpr QRgb kYellow = 0xffffff00;
inline constexpr QRgb kBlue = 0xff0000ff;
inline constexpr QRgb kFuchsia = 0xffff00ff;
inline constexpr QRgb kAqua = 0xff00ffff;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kClear = 0x00000000;

// In the order of the Windows 16-colour palette, so an indexed PNG reads like a VGA bitmap.
inline constexpr std::array<QRgb, 16> kVgaPalette = {
    kBlack, kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kSilver,
    kGrey,  kRed,    kLime,  kYellow, kBlue, kFuchsia, kAqua, kWhite};

// The seats' check colours, seat 0 to 6.
inline constexpr std::array<QRgb, 7> kSeatColours = {kSilver, kYellow, kFuchsia, kRed,
                                                     kAqua,   kLime,   kBlue};

// Copper shades for the coppered bets, the copper button and the copper cursor.
inline constexpr QRgb kCopperLight = 0xffe0904a;
inline constexpr QRgb kCopper = 0xffb0602a;
inline constexpr QRgb kCopperDark = 0xff7a3a14;
inline constexpr QRgb kCopperDeep = 0xff5a2808;

// Steel shades for the dealing box.
inline constexpr QRgb kSteelLight = 0xffe8e8e8;
inline constexpr QRgb kSteel = 0xffa8a8a8;
inline constexpr QRgb kSteelDark = 0xff686868;
inline constexpr QRgb kSteelDeep = 0xff404040;

// A colour mixed with white (amount 0..255 of white), for light inlays.
QRgb tint(QRgb colour, int whiteAmount);
// A colour mixed with black (amount 0..255 of black), for shaded edges.
QRgb shade(QRgb colour, int blackAmount);

}  // namespace dd::art
