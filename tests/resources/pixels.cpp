// SPDX-License-Identifier: MIT
// Pixel helpers shared by the resource tests.
#include "pixels.h"

#include <cmath>

namespace dd::test {

namespace {

// Compares two images pixel by pixel and computes the luminance of a colour for the resource
// tests. Pixels are compared as ARGB32 after those with alpha 0 are reduced to 0, and an empty
// difference means the images match.
QRgb normalised(QRgb colour) {
    return qAlpha(colour) == 0 ? 0 : colour;
}

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. Channels up to 10 take the
// straight part, as 10 / 255 is about 0.039.
double linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

QString firstDifference(const QImage& left, const QImage& right) {
    if (left.size() != right.size()) {
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(left.width())
            .arg(left.height())
            .arg(right.width())
            .arg(right.height());
    }
    const QImage a = left.convertToFormat(QImage::Format_ARGB32);
    const QImage b = right.convertToFormat(QImage::Format_ARGB32);
    // Goes row by row, so the topmost difference is reported.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (normalised(a.pixel(x, y)) != normalised(b.pixel(x, y))) {
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
    }
    return {};
}

bool samePixels(const QImage& left, const QImage& right) {
    return firstDifference(left, right).isEmpty();
}

double luminance(QRgb colour) {
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

}  // namespace dd::test
