// SPDX-License-Identifier: MIT
// The program's language: our catalogue and Qt's own, chosen from the user's languages.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace dd {

// The language of ours that serves uiLanguages first, in the user's order of preference ("de",
// "es" or "fr"); empty when English comes first (it needs no catalogue) or none is ours.
QString catalogueLanguage(const QStringList& uiLanguages);

// Installs, for as long as it lives, our catalogue and Qt's own catalogue (the standard buttons)
// in the language catalogueLanguage chooses, and routes the plain C++ code's texts through them.
// English installs only the forms of its texts with a count ("1 card left", "2 cards left").
class ProgramTranslators {
public:
    explicit ProgramTranslators(const QStringList& uiLanguages = QLocale().uiLanguages());
    ~ProgramTranslators();
    ProgramTranslators(const ProgramTranslators&) = delete;
    ProgramTranslators& operator=(const ProgramTranslators&) = delete;

    // "de", "es", "fr", or empty for English.
    const QString& language() const { return language_; }
    // The language of the translators alive now; empty for English or when none are.
    static QString current();

private:
    QString language_;
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qts_;
};

}  // namespace dd
