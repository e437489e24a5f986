// SPDX-License-Identifier: MIT
// Tints and shades of the artwork's colours.
#include "palette.h"

namespace dd::art {

namespace {

int mixChannel(int from, int to, int amount) {
    // Multiplying before dividing keeps the precision: channel 255 shaded by 110 gives 255 - 28050
    // / 255 = 145. Amount 0 returns from, 255 returns to.
    return from + (to - from) * amount / 255;
}

QRgb mix(QRgb colour, int target, int amount) {
    // Alpha is carried over unmixed.
    return qRgba(mixChannel(qRed(colour), target, amount),
                 mixChannel(qGreen(colour), target, amount),
                 mixChannel(qBlue(colour), target, amount), qAlpha(colour));
}

}  // namespace

QRgb tint(QRgb colour, int whiteAmount) {
    return mix(colour, 255, whiteAmount);
}

QRgb shade(QRgb colour, int blackAmount) {
    return mix(colour, 0, blackAmount);
}

}  // namespace dd::art
