// SPDX-License-Identifier: MIT
// Pixel art as SVG: every art pixel one square, so the picture stays crisp at any size.
#pragma once

#include <QByteArray>
#include <QImage>

namespace dd::art {

// A square of side 1 for every visible pixel (runs of one colour along a row joined into one
// rectangle), in a view box of the picture's size. Fully transparent pixels are left out.
QByteArray pixelArtSvg(const QImage& image);

}  // namespace dd::art
