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

// Chooses one catalogue language from the user's list and keeps its translators installed while a
// ProgramTranslators object lives. The constructor also routes TranslateText through Qt and
// records the language for Current(); the destructor undoes both. When English comes first or no
// catalogue fits, the language is empty and nothing is installed.
const QString kCatalogueFolder = QStringLiteral(":/translations");

QString& CurrentLanguage() {
    static QString language;
    return language;
}

QString CatalogueFile(const QString& language) {
    return kCatalogueFolder + QStringLiteral("/dustdeal_") + language + QStringLiteral(".qm");
}

std::unique_ptr<QTranslator> InstalledTranslator(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) {
        return nullptr;
    }
    // Qt does not take ownership, so the caller must hold the returned pointer for as long as the
    // texts are needed.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

QString CatalogueLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        // "C" and every English locale read the texts as they are written.
        if (language == QLocale::C || language == QLocale::English) {
            // Ends the whole search, not just this step: with fr, en, de and only a German
            // catalogue, the result is empty and de is never reached.
            return {};
        }
        // The region is dropped, so de_AT looks for dustdeal_de.qm.
        const QString code = QLocale::languageToCode(language);
        if (QFile::exists(CatalogueFile(code))) {
            return code;
        }
    }
    return {};
}

ProgramTranslators::ProgramTranslators(const QStringList& uiLanguages)
    : language_(CatalogueLanguage(uiLanguages)) {
    if (language_.isEmpty()) {
        return;
    }
    ours_ = InstalledTranslator(CatalogueFile(language_), {});
    qts_ = InstalledTranslator(QStringLiteral("qtbase_") + language_,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetTextTranslator([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
    CurrentLanguage() = language_;
}

QString ProgramTranslators::Current() {
    return CurrentLanguage();
}

ProgramTranslators::~ProgramTranslators() {
    SetTextTranslator(nullptr);
    CurrentLanguage().clear();
    // Each translator leaves the application as it is destroyed.
}

}  // namespace dd
