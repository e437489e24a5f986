// SPDX-License-Identifier: MIT
// Which catalogue the user's languages choose, and what installing it changes.

#include "program_translators.h"
#include "string_table.h"

#include <QCoreApplication>
#include <QResource>

#include <gtest/gtest.h>

namespace dd {
namespace {

using namespace Qt::Literals::StringLiterals;

struct LanguageCase {
    QStringList uiLanguages;
    QString expected;
};

TEST(CatalogueLanguage, FirstOfOursInTheUsersOrderAndEnglishNeedsNone) {
    const LanguageCase cases[] = {
        {{u"de-DE"_s, u"de"_s}, u"de"_s},
        {{u"es-MX"_s}, u"es"_s},
        {{u"fr-CA"_s, u"fr"_s}, u"fr"_s},
        {{u"de_AT"_s}, u"de"_s},
        {{u"it-IT"_s, u"pt-BR"_s, u"fr-FR"_s},
         u"fr"_s},                          // languages we do not have are passed over
        {{u"en-US"_s, u"de-DE"_s}, u""_s},  // English first: no catalogue at all
        {{u"en-GB"_s}, u""_s},
        {{u"C"_s}, u""_s},
        {{u"it-IT"_s, u"ja-JP"_s}, u""_s},
        {{}, u""_s},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(catalogueLanguage(c.uiLanguages), c.expected)
            << c.uiLanguages.join(u',').toStdString();
    }
}

// A compressed catalogue is inflated into the heap before a translator reads it, with the
// decompressor's code paged in for that alone; stored as it is, it is read where it lies.
TEST(ProgramTranslators, EveryCatalogueIsEmbeddedAsItIs) {
    for (const QString& language : {u"en"_s, u"de"_s, u"es"_s, u"fr"_s}) {
        const QResource catalogue(u":/translations/dustdeal_"_s + language + u".qm"_s);
        ASSERT_TRUE(catalogue.isValid()) << language.toStdString();
        EXPECT_EQ(catalogue.compressionAlgorithm(), QResource::NoCompression)
            << language.toStdString();
    }
}

TEST(ProgramTranslators, QtsOwnButtonsFollowTheLanguageWhileInstalled) {
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    {
        const ProgramTranslators german({u"de-DE"_s});
        EXPECT_EQ(german.language(), u"de"_s);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
    }
    {
        const ProgramTranslators french({u"fr-FR"_s});
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Annuler"_s);
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
}

// English reads every text as written, Qt's buttons and the string table's too, and takes from
// its catalogue only the forms of its counts.
TEST(ProgramTranslators, EnglishInstallsOnlyTheFormsOfItsCounts) {
    const ProgramTranslators english({u"en-US"_s, u"de-DE"_s});
    EXPECT_TRUE(english.language().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    EXPECT_EQ(LoadString(55550, 30), "Tin");
    EXPECT_EQ(QCoreApplication::translate("dd::SpotDisplay", "%n checks", nullptr, 1),
              u"1 check"_s);
    EXPECT_EQ(QCoreApplication::translate("dd::SpotDisplay", "%n checks", nullptr, 0),
              u"0 checks"_s);
}

}  // namespace
}  // namespace dd
