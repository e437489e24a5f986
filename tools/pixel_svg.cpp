// SPDX-License-Identifier: MIT
// Pixel art as SVG: every art pixel one square, so the picture stays crisp at any size.
#include "pixel_svg.h"

#include <QString>

namespace dd::art {

namespace {

// Colour and opacity are written apart: the mask drops the alpha, and the padding to six digits
// keeps a blue of 0xff as "0000ff".
QString runOf(int x, int y, int length, QRgb colour) {
    QString rect = QStringLiteral(R"(<rect x="%1" y="%2" width="%3" height="1" fill="#%4")")
                       .arg(x)
                       .arg(y)
                       .arg(length)
                       .arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
    if (qAlpha(colour) != 255) {
        // An alpha of 128 becomes 128 / 255, written "0.502".
        rect += QStringLiteral(R"( fill-opacity="%1")").arg(qAlpha(colour) / 255.0, 0, 'f', 3);
    }
    return rect + QStringLiteral("/>\n");
}

}  // namespace

QByteArray pixelArtSvg(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Each arg() fills both places of its number, so the size and the view box agree.
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                      "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                      .arg(argb.width())
                      .arg(argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        int x = 0;
        while (x < argb.width()) {
            const QRgb colour = argb.pixel(x, y);
            int end = x + 1;
            // Alpha counts in the comparison, so a run has one opacity as well. For the row red,
            // red, red, blue, end stops at 3 and a rectangle 3 wide is written; the next run
            // starts there.
            while (end < argb.width() && argb.pixel(end, y) == colour) {
                ++end;
            }
            if (qAlpha(colour) != 0) {
                svg += runOf(x, y, end - x, colour);
            }
            // Transparent runs move x on too. As end is at least x + 1, the loop comes to an end.
            x = end;
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace dd::art
