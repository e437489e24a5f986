// SPDX-License-Identifier: MIT
// The catalogue of every picture the generator draws, under the file names the program loads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace dd::art {

struct Artwork {
    QString fileName;  // relative to the output folder
    QImage image;
};

// The program's pictures, named after their resources in lower case ("card0.png"); the cursors
// in their own folder ("cursors/coin2.png").
std::vector<Artwork> drawResourceArtwork();

// The desktop icons in the hicolor layout ("32x32/apps/dustdeal.png").
std::vector<Artwork> drawInstallIcons();

struct SvgArtwork {
    QString fileName;  // relative to the output folder
    QByteArray svg;
};

// The desktop icon as SVG beside the fixed sizes ("scalable/apps/dustdeal.svg"): the 32-pixel
// icon, one square a pixel.
SvgArtwork drawScalableIcon();

}  // namespace dd::art
