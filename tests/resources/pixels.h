// SPDX-License-Identifier: MIT
// Pixel helpers shared by the resource tests.
#pragma once

#include <QImage>
#include <QString>

namespace dd::test {

// Same size and same colour at every pixel; fully transparent pixels match whatever their colour.
bool samePixels(const QImage& left, const QImage& right);

// The first differing pixel as "(x, y)", or a note on the sizes, for failure messages.
QString firstDifference(const QImage& left, const QImage& right);

// Relative luminance of an opaque colour, 0 (black) .. 1 (white), as used for text contrast.
double luminance(QRgb colour);

}  // namespace dd::test
