// SPDX-License-Identifier: MIT
// The standard VGA 16-colour palette and the colour of each seat's checks: the one home of these
// values for the board, the dialogs and the artwork generator.
#pragma once

#include <QColor>

#include <array>
#include <cstddef>

namespace dd::palette {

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

// In the order of the Windows 16-colour palette, so an indexed PNG reads like a VGA bitmap.
inline constexpr std::array<QRgb, 16> kVgaPalette = {
    kBlack, kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kSilver,
    kGrey,  kRed,    kLime,  kYellow, kBlue, kFuchsia, kAqua, kWhite};

// The seats' check colours (silver, yellow, fuchsia, red, aqua, lime, blue), seat 0 to 6.
inline constexpr std::array<QRgb, 7> kSeatColours = {kSilver, kYellow, kFuchsia, kRed,
                                                     kAqua,   kLime,   kBlue};

// A palette colour as a QColor, for widgets and painters.
constexpr QColor colour(QRgb rgb) {
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace dd::palette
