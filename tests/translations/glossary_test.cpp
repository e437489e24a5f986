// SPDX-License-Identifier: MIT
// One word for one thing: every catalogue entry whose English text holds a term of its
// language's glossary uses that term's translation.

#include "catalogue_reader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// A glossary line: the English term's forms, the translation's forms (the one translation
// first, then the inflections that count as it), and a note for translators.
struct GlossaryTerm {
    // Both lists come from columns split at '/'; the first form of each is the one a failure
    // names.
    QStringList english;
    QStringList translated;
    QRegularExpression inSource;
};

// Turns each line that is neither empty nor a '#' comment into a term with a ready-made search
// pattern, then sorts the terms for the test, which depends on that order.
std::vector<GlossaryTerm> readGlossary(const QString& language) {
    QFile file(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/glossary_") + language + u".tsv"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    std::vector<GlossaryTerm> terms;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList columns = line.split(u'\t');
        EXPECT_EQ(columns.size(), 3)
            << "glossary_" << language.toStdString() << ": " << line.toStdString();
        // The expectation above does not stop the test, so this guards columns[1]. A line with two
        // columns is reported but still used.
        if (columns.size() < 2) {
            continue;
        }
        GlossaryTerm term{columns[0].split(u'/'), columns[1].split(u'/'), {}};
        QStringList words;
        for (const QString& form : term.english) {
            words << QRegularExpression::escape(form);
        }
        // Forms "bet" and "bets" give \b(?:bet|bets)\b, which finds "Bet" in a text but not
        // "better".
        term.inSource = QRegularExpression(u"\\b(?:"_s + words.join(u'|') + u")\\b"_s,
                                           QRegularExpression::CaseInsensitiveOption);
        terms.push_back(std::move(term));
    }
    // The longest terms first: "standard bet" is checked as itself, not again as "bet".
    std::sort(terms.begin(), terms.end(), [](const GlossaryTerm& a, const GlossaryTerm& b) {
        // A term ranks by its longest English form, so "standard bet" counts 12 characters and
        // "bet" 3.
        const auto longest = [](const QStringList& forms) {
            qsizetype length = 0;
            for (const QString& form : forms) {
                length = std::max(length, form.size());
            }
            return length;
        };
        return longest(a.english) > longest(b.english);
    });
    return terms;
}

bool usesTerm(QString text, const GlossaryTerm& term) {
    // An access key's ampersand can stand inside a word and would split the form being looked for.
    text.remove(u'&');
    // One form is enough, and it may be part of a longer word: "Jetons" satisfies "Jeton".
    return std::any_of(
        term.translated.cbegin(), term.translated.cend(),
        [&text](const QString& form) { return text.contains(form, Qt::CaseInsensitive); });
}

TEST(Glossary, EveryEntryUsesTheTranslationOfEachTermItsEnglishHolds) {
    for (const QString& language : {u"de"_s, u"es"_s, u"fr"_s}) {
        const std::vector<GlossaryTerm> terms = readGlossary(language);
        // A missing or nearly empty glossary would otherwise let the loops below pass without
        // checking anything.
        EXPECT_GT(terms.size(), 20u) << language.toStdString();
        const auto messages = readCatalogue(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/dustdeal_") +
                                            language + u".ts"_s);
        for (const CatalogueMessage& message : messages) {
            QString source = message.source;
            source.remove(u'&');
            for (const GlossaryTerm& term : terms) {
                if (!source.contains(term.inSource)) {
                    continue;
                }
                // Each plural form must hold the term by itself; one correct form does not cover
                // the others.
                for (const QString& text : message.texts()) {
                    EXPECT_TRUE(usesTerm(text, term))
                        << language.toStdString() << ": " << message.context.toStdString() << " \""
                        << message.source.toStdString() << "\" -> \"" << text.toStdString()
                        << "\" lacks \"" << term.translated.first().toStdString() << "\" for \""
                        << term.english.first().toStdString() << '"';
                }
                // Blanks out the words just checked, so a shorter term later in the list cannot
                // match inside them: "standard bet" becomes a single \x01 and "bet" is no longer
                // found there. The mark is not a word character, so neighbouring words keep their
                // boundaries. Only the copy changes, and failures still quote the whole source.
                source.replace(term.inSource, u"\x01"_s);
            }
        }
    }
}

}  // namespace
}  // namespace dd::test
