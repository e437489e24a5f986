// SPDX-License-Identifier: MIT
// Every catalogue complete and current: lupdate, run on today's sources into a copy, finds no
// text without a translation and none that left the sources; every translation keeps its
// template's arguments, and the board's labels keep the letter of their key.

#include "catalogue_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QStringList kLanguages = {u"de"_s, u"es"_s, u"fr"_s};
// English, the sources' own language, has the texts with a count alone, for their forms.
const QString kEnglish = u"en"_s;

QString describe(const CatalogueMessage& message) {
    return message.context + u" \""_s + message.source + u"\" -> \""_s + message.translation + u'"';
}

// The catalogue of a language as lupdate leaves it after reading today's sources, keeping
// what left them marked as vanished.
std::vector<CatalogueMessage> refreshedCatalogue(const QString& language, QTemporaryDir& folder) {
    const QString name = u"dustdeal_"_s + language + u".ts"_s;
    const QString copy = folder.filePath(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/") + name, copy));
    QStringList arguments = QString::fromUtf8(DUSTDEAL_LUPDATE_READING).split(u'|');
    if (language == kEnglish) {
        arguments << u"-pluralonly"_s;
    }
    arguments << u"@"_s + QStringLiteral(DUSTDEAL_TRANSLATED_SOURCES) << u"-ts"_s << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(DUSTDEAL_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120'000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return readCatalogue(copy);
}

QSet<QString> markers(const QString& text) {
    static const QRegularExpression marker(u"%[1-9]"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// The letter after a single ampersand, or none.
QChar accessLetter(const QString& caption) {
    static const QRegularExpression access(u"(?<!&)&([^&])"_s);
    const QRegularExpressionMatch match = access.match(caption);
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

TEST(Catalogues, EveryTextOfTheSourcesIsTranslatedAndNoneHasVanished) {
    for (const QString& language : kLanguages + QStringList{kEnglish}) {
        QTemporaryDir folder;
        const std::vector<CatalogueMessage> messages = refreshedCatalogue(language, folder);
        EXPECT_GT(messages.size(), language == kEnglish ? 3u : 100u) << language.toStdString();
        for (const CatalogueMessage& message : messages) {
            EXPECT_TRUE(message.type.isEmpty())
                << language.toStdString() << ": " << message.type.toStdString() << ": "
                << describe(message).toStdString()
                << " (build update_translations and translate it, see the README)";
            EXPECT_FALSE(message.translation.isEmpty()) << describe(message).toStdString();
        }
    }
}

TEST(Catalogues, EveryTranslationKeepsItsTemplatesArguments) {
    for (const QString& language : kLanguages + QStringList{kEnglish}) {
        const auto messages = readCatalogue(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/dustdeal_") +
                                            language + u".ts"_s);
        for (const CatalogueMessage& message : messages) {
            EXPECT_EQ(markers(message.translation), markers(message.source))
                << language.toStdString() << ": " << describe(message).toStdString();
            // A text with a count has each plural form write that count.
            for (const QString& form : message.forms) {
                EXPECT_TRUE(form.contains(u"%n"_s))
                    << language.toStdString() << ": " << describe(message).toStdString();
            }
            EXPECT_EQ(message.forms.isEmpty(), !message.source.contains(u"%n"_s))
                << language.toStdString() << ": " << describe(message).toStdString();
        }
    }
}

// French sets a no-break space (U+00A0 or the narrow U+202F) before : ; ? ! and inside
// guillemets; a plain space there lets a line break leave the sign alone at a row's start.
QString plainSpaceBeforeFrenchSign(const QString& text) {
    static const QRegularExpression plain(u"(?: [:;?!»]|« )"_s);
    const QRegularExpressionMatch match = plain.match(text);
    return match.hasMatch() ? text.mid(std::max<qsizetype>(0, match.capturedStart() - 20), 40)
                            : QString();
}

TEST(Catalogues, FrenchSetsNoBreakSpacesBeforeItsSigns) {
    const auto messages = readCatalogue(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/dustdeal_fr.ts"));
    for (const CatalogueMessage& message : messages) {
        for (const QString& text : message.texts()) {
            EXPECT_EQ(plainSpaceBeforeFrenchSign(text), QString())
                << describe(message).toStdString();
        }
    }
    QFile help(QStringLiteral(DUSTDEAL_SOURCE_DIR "/resources/dustdeal_fr.hlp"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    static const QRegularExpression tag(u"<[^>]*>"_s);
    const QString words = QString::fromUtf8(help.readAll()).replace(tag, u"\x01"_s);
    EXPECT_EQ(plainSpaceBeforeFrenchSign(words), QString()) << "dustdeal_fr.hlp";
}

// The board's labels underline the letter of the key that does their work (C coppers, P
// switches placing and pulling); a translation underlines that letter or none.
TEST(Catalogues, BoardLabelsUnderlineOnlyTheirKeysLetter) {
    const QSet<QString> keyedContexts = {u"BoardLayout"_s, u"BettingCommands"_s};
    for (const QString& language : kLanguages) {
        const auto messages = readCatalogue(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/dustdeal_") +
                                            language + u".ts"_s);
        for (const CatalogueMessage& message : messages) {
            const QChar key = accessLetter(message.source);
            if (!keyedContexts.contains(message.context) || key.isNull() ||
                message.source.contains(u' ')) {
                continue;
            }
            const QChar translated = accessLetter(message.translation);
            EXPECT_TRUE(translated.isNull() || translated == key)
                << language.toStdString() << ": " << describe(message).toStdString();
        }
    }
}

// Hints are read through 30 characters; a longer translation would lose its end.
TEST(Catalogues, HintsFitTheirBuffer) {
    constexpr qsizetype kHintLength = 29;
    const QSet<QString> hintContexts = {u"BoardLayout"_s, u"dd::CardDisplay"_s,
                                        u"dd::CaseKeeper"_s};
    const QSet<QString> seatNames = {u"Tin"_s, u"Brass"_s, u"Grape"_s, u"Cherry"_s,
                                     u"Sky"_s, u"Lime"_s,  u"Ocean"_s};
    for (const QString& language : kLanguages) {
        const auto messages = readCatalogue(QStringLiteral(DUSTDEAL_CATALOGUE_DIR "/dustdeal_") +
                                            language + u".ts"_s);
        QString longestSeat;
        for (const CatalogueMessage& message : messages) {
            if (message.context == u"StringTable" && seatNames.contains(message.source) &&
                message.translation.size() > longestSeat.size()) {
                longestSeat = message.translation;
            }
        }
        for (const CatalogueMessage& message : messages) {
            if (!message.forms.isEmpty() || (!hintContexts.contains(message.context) &&
                                             message.context != u"dd::SpotDisplay")) {
                continue;  // a text with a count is a reader's description, never a hint
            }
            const QString hint = message.context == u"dd::SpotDisplay"
                                     ? message.translation.arg(longestSeat)
                                     : message.translation;
            EXPECT_LE(hint.size(), kHintLength)
                << language.toStdString() << ": " << hint.toStdString();
        }
    }
}

}  // namespace
}  // namespace dd::test
