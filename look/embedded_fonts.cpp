// SPDX-License-Identifier: MIT
// Registers the faces embedded under ":/fonts" with the application's font database.
#include "embedded_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QtGlobal>

namespace dd {

namespace {

constexpr const char* kFaceFiles[] = {
    ":/fonts/LiberationSans-Regular.ttf",     ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSerif-Regular.ttf",    ":/fonts/LiberationSerif-Bold.ttf",
    ":/fonts/LiberationSerif-BoldItalic.ttf",
};

bool addFaces() {
    for (const char* file : kFaceFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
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
