// SPDX-License-Identifier: MIT
// Registers the faces embedded under ":/fonts" with the application's font database.
#include "embedded_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QSet>
#include <QtGlobal>

namespace dd {

namespace {

struct EmbeddedFace {
    const char* family;
    const char* file;
};

constexpr EmbeddedFace kFaces[] = {
    {kArialFace, ":/fonts/DustDealSans-Regular.ttf"},
    {kArialFace, ":/fonts/DustDealSans-Bold.ttf"},
    {kTimesFace, ":/fonts/DustDealSerif-Regular.ttf"},
    {kTimesFace, ":/fonts/DustDealSerif-Bold.ttf"},
    {kTimesFace, ":/fonts/DustDealSerif-BoldItalic.ttf"},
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

void addFace(const char* file) {
    const QResource face(QString::fromLatin1(file));
    if (!face.isValid() || QFontDatabase::addApplicationFontFromData(faceBytes(face)) < 0) {
        qWarning("Dust Deal: the embedded font %s could not be loaded", file);
    }
}

}  // namespace

void registerEmbeddedFamily(const QString& family) {
    static QSet<QString> registered;
    if (registered.contains(family)) {
        return;
    }
    registered.insert(family);
    for (const EmbeddedFace& face : kFaces) {
        if (family == QLatin1String(face.family)) {
            addFace(face.file);
        }
    }
}

}  // namespace dd
