// SPDX-License-Identifier: MIT
// The colours of the artwork: the standard VGA 16-colour palette and a few tints for the icons.
#pragma once

#include "vga_palette.h"

#include <QColor>

#include <array>

namespace dd::art {

// The palette's own colours, named here as the artwork calls them.
using palette::kAqua;
using palette::kBlack;
using palette::kBlue;
using palette::kFuchsia;
using palette::kGreen;
using palette::kGrey;
using palette::kLime;
using palette::kMaroon;
using palette::kNavy;
using palette::kOlive;
using palette::kPurple;
using palette::kRed;
using palette::kSeatColours;
using palette::kSilver;
using palette::kTeal;
using palette::kVgaPalette;
using palette::kWhite;
using palette::kYellow;
inline constexpr QRgb kClear = 0x00000000;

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
