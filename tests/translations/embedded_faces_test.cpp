// SPDX-License-Identifier: MIT
// The embedded faces carry only the Latin the program's languages use: every character of the
// catalogues, of the help and of Qt's own buttons in each language must be among them, or it
// would be drawn from whatever face the desktop has, or as a box.

#include "program_translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QResource>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QStringList kFaces{u"DustDealSans-Regular"_s, u"DustDealSans-Bold"_s,
                         u"DustDealSerif-Regular"_s, u"DustDealSerif-Bold"_s,
                         u"DustDealSerif-BoldItalic"_s};

QRawFont embeddedFace(const QString& face) {
    const QResource resource(u":/fonts/"_s + face + u".ttf"_s);
    const QByteArray bytes(reinterpret_cast<const char*>(resource.data()),
                           static_cast<qsizetype>(resource.size()));
    return QRawFont(bytes, 11);
}

// Every character of text that is drawn: line ends and tabs are not.
void addDrawnCharacters(const QString& text, std::set<char32_t>& characters) {
    for (const char32_t character : text.toUcs4()) {
        if (character >= U' ') {
            characters.insert(character);
        }
    }
}

QString fileText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

std::set<char32_t> charactersOfTheProgramsTexts() {
    std::set<char32_t> characters;
    const QDir catalogues(QStringLiteral(DUSTDEAL_CATALOGUE_DIR));
    for (const QString& name : catalogues.entryList({u"*.ts"_s})) {
        addDrawnCharacters(fileText(catalogues.filePath(name)), characters);
    }
    const QDir resources(QStringLiteral(DUSTDEAL_SOURCE_DIR "/resources"));
    for (const QString& name : resources.entryList({u"*.hlp"_s})) {
        addDrawnCharacters(fileText(resources.filePath(name)), characters);
    }
    // Qt's own buttons, drawn in the dialogs with the embedded sans serif.
    const char* const buttons[] = {
        "OK",     "Cancel", "Apply",      "Close",     "Help",
        "Yes",    "No",     "Save",       "Reset",     "Abort",
        "Retry",  "Ignore", "Yes to All", "No to All", "Restore Defaults",
        "Discard"};
    for (const QString& language : {u"de-DE"_s, u"es-ES"_s, u"fr-FR"_s}) {
        const ProgramTranslators translators({language});
        for (const char* button : buttons) {
            addDrawnCharacters(QCoreApplication::translate("QPlatformTheme", button), characters);
        }
    }
    return characters;
}

TEST(EmbeddedFaces, CarryEveryCharacterOfTheProgramsTexts) {
    const std::set<char32_t> characters = charactersOfTheProgramsTexts();
    ASSERT_GT(characters.size(), 100u);
    ASSERT_TRUE(characters.count(U'ß') == 1 && characters.count(U'ñ') == 1);
    for (const QString& face : kFaces) {
        const QRawFont font = embeddedFace(face);
        ASSERT_TRUE(font.isValid()) << face.toStdString();
        for (const char32_t character : characters) {
            EXPECT_TRUE(font.supportsCharacter(static_cast<uint>(character)))
                << face.toStdString() << " lacks U+" << std::hex
                << static_cast<unsigned>(character);
        }
    }
}

// The faces are cut down: a whole Liberation face, five times the size, would come back with
// Greek, Cyrillic and Hebrew that every start maps for nothing.
TEST(EmbeddedFaces, CarryNoScriptTheProgramDoesNotSpeak) {
    for (const QString& face : kFaces) {
        const QRawFont font = embeddedFace(face);
        EXPECT_FALSE(font.supportsCharacter(0x03B1u)) << face.toStdString();  // Greek alpha
        EXPECT_FALSE(font.supportsCharacter(0x0436u)) << face.toStdString();  // Cyrillic zhe
        EXPECT_LT(QResource(u":/fonts/"_s + face + u".ttf"_s).size(), 128 * 1024)
            << face.toStdString();
    }
}

}  // namespace
}  // namespace dd::test
