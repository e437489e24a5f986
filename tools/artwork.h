// SPDX-License-Identifier: MIT
// The catalogue of every picture the generator draws, under the file names the program loads.
#pragma once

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

}  // namespace dd::art
