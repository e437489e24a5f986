// SPDX-License-Identifier: MIT
// dustdeal_artgen: draws the program's artwork and writes it as PNG files.
#include "artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Stops at the first picture that fails; those written before it stay on disk.
bool writeAll(const QString& folder, const std::vector<dd::art::Artwork>& artwork) {
    for (const dd::art::Artwork& picture : artwork) {
        const QString path = QDir(folder).filePath(picture.fileName);
        // The parent folder is made first because QImage::save does not create folders; mkpath
        // also succeeds when the folder already exists.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "dustdeal_artgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

bool writeSvg(const QString& folder, const dd::art::SvgArtwork& artwork) {
    const QString path = QDir(folder).filePath(artwork.fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an earlier icon intact.
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(artwork.svg) != artwork.svg.size() || !file.commit()) {
        std::fprintf(stderr, "dustdeal_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: dustdeal_artgen <images folder> [<hicolor icons folder>]\n");
        return 2;
    }
    if (!writeAll(arguments.at(1), dd::art::drawResourceArtwork())) {
        return 1;
    }
    // The && chain skips the SVG when an install icon fails, and without a second folder neither
    // is drawn. A failed write exits with 1, wrong usage with 2.
    if (arguments.size() == 3 && !(writeAll(arguments.at(2), dd::art::drawInstallIcons()) &&
                                   writeSvg(arguments.at(2), dd::art::drawScalableIcon()))) {
        return 1;
    }
    return 0;
}
