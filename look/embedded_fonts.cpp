// SPDX-License-Identifier: MIT
// Registers the faces embedded under ":/fonts" with the application's font database.
#include "embedded_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QtGlobal>

namespace dd {

namespace {

constexpr const char* kFaceFiles[] = {
    ":/fonts/LiberationSans-Regular.ttf",     ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSerif-Regular.ttf",    ":/fonts/LiberationSerif-Bold.ttf",
    ":/fonts/LiberationSerif-BoldItalic.ttf",
};

// The face's bytes where the program's own image holds them: the font database keeps them for
// as long as the program runs, and reads only the tables it needs. A copy, as reading the
// resource as a file makes, would put every byte of every face on the heap at start-up, and
// again each time a face is first drawn with.
QByteArray faceBytes(const QResource& face) {
    if (face.compressionAlgorithm() != QResource::NoCompression) {
        return face.uncompressedData();
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                   static_cast<qsizetype>(face.size()));
}

bool addFaces() {
    for (const char* file : kFaceFiles) {
        const QResource face(QString::fromLatin1(file));
        if (!face.isValid() || QFontDatabase::addApplicationFontFromData(faceBytes(face)) < 0) {
            qWarning("Dust Deal: the embedded font %s could not be loaded", file);
        }
    }
    return true;
}

}  // namespace

void registerEmbeddedFonts() {
    static const bool registered = addFaces();
    Q_UNUSED(registered);
}

}  // namespace dd
