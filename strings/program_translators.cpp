// SPDX-License-Identifier: MIT
// The program's language: our catalogue and Qt's own, chosen from the user's languages.

#include "program_translators.h"

#include "translatable.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace dd {
namespace {

const QString kCatalogueFolder = QStringLiteral(":/translations");

QString& currentLanguage() {
    static QString language;
    return language;
}

QString catalogueFile(const QString& language) {
    return kCatalogueFolder + QStringLiteral("/dustdeal_") + language + QStringLiteral(".qm");
}

std::unique_ptr<QTranslator> installedTranslator(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

QString catalogueLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        // "C" and every English locale read the texts as they are written.
        if (language == QLocale::C || language == QLocale::English) {
            return {};
        }
        const QString code = QLocale::languageToCode(language);
        if (QFile::exists(catalogueFile(code))) {
            return code;
        }
    }
    return {};
}

ProgramTranslators::ProgramTranslators(const QStringList& uiLanguages)
    : language_(catalogueLanguage(uiLanguages)) {
    if (language_.isEmpty()) {
        // English reads the texts as written but for the forms of the counted ones.
        ours_ = installedTranslator(catalogueFile(QStringLiteral("en")), {});
        return;
    }
    ours_ = installedTranslator(catalogueFile(language_), {});
    qts_ = installedTranslator(QStringLiteral("qtbase_") + language_,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    setTextTranslator([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
    currentLanguage() = language_;
}

QString ProgramTranslators::current() {
    return currentLanguage();
}

ProgramTranslators::~ProgramTranslators() {
    setTextTranslator(nullptr);
    currentLanguage().clear();
    // Each translator leaves the application as it is destroyed.
}

}  // namespace dd
