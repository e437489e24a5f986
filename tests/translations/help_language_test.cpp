// SPDX-License-Identifier: MIT
// The help in the player's language: dustdeal_de.hlp beside dustdeal.hlp, chosen as the
// catalogue is, with English for a topic not yet translated.

#include "help_viewer.h"
#include "program_translators.h"
#include "scripted_prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// ASSERT_TRUE returns from this helper alone, so a file that can't be opened marks the test failed
// but doesn't stop it. The QFile closes at the end of the scope, which puts the whole text on disk
// before a viewer looks for it.
void writeHelp(const QTemporaryDir& folder, const QString& name, const QString& body) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(body.toUtf8());
}

// Collects the first capture of every match as a set, so repeats and order don't count. A file
// that won't open fails the test and yields an empty set; the check is EXPECT because ASSERT can't
// be used in a function that returns a value.
QSet<QString> matches(const QString& file, const QString& pattern) {
    QFile help(file);
    EXPECT_TRUE(help.open(QIODevice::ReadOnly)) << file.toStdString();
    const QString text = QString::fromUtf8(help.readAll());
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) {
        found.insert(match.captured(1));
    }
    return found;
}

QString sourceHelp(const QString& name) {
    return QStringLiteral(DUSTDEAL_SOURCE_DIR "/resources/") + name;
}

// Topic 301 is in both files and 399 in the English one only, so the path returned shows which
// language was tried and when the search fell back. Each block's translators are uninstalled at
// its closing brace, before the next set goes in.
TEST(HelpLanguage, TheViewerOpensTheHelpOfTheProgramsLanguage) {
    QTemporaryDir folder;
    writeHelp(folder, u"dustdeal.hlp"_s, u"<a name=\"301\"></a><a name=\"399\"></a>"_s);
    writeHelp(folder, u"dustdeal_de.hlp"_s, u"<a name=\"301\"></a>"_s);
    ScriptedPrompts prompts;
    const HelpViewer viewer(prompts, {folder.path()});
    const QString english = folder.filePath(u"dustdeal.hlp"_s);
    const QString german = folder.filePath(u"dustdeal_de.hlp"_s);

    EXPECT_EQ(viewer.findHelpFile(301), english) << "no translators installed";
    {
        const ProgramTranslators translators({u"de-AT"_s});
        EXPECT_EQ(viewer.findHelpFile(301), german);
        EXPECT_EQ(viewer.findHelpFile(399), english) << "a topic not yet translated";
    }
    {
        const ProgramTranslators translators({u"fr-FR"_s});
        EXPECT_EQ(viewer.findHelpFile(301), english) << "no French help in the folder";
    }
    {
        // German help with topic 301 lies in the folder, yet English comes first in the list and
        // ends the choice there.
        const ProgramTranslators translators({u"en-US"_s, u"de-DE"_s});
        EXPECT_EQ(viewer.findHelpFile(301), english);
    }
}

// Each translation holds only topics the English help has, every topic it links to, and the
// same picture of the board.
TEST(HelpLanguage, EveryTranslatedHelpKeepsTheEnglishTopicsAndLinks) {
    const QString anchor = u"<a name=\"(\\d+)\">"_s;
    const QString link = u"href=\"#(\\d+)\""_s;
    const QString picture = u"<img src=\"([^\"]+)\""_s;
    const QSet<QString> englishTopics = matches(sourceHelp(u"dustdeal.hlp"_s), anchor);
    for (const QString& language : {u"de"_s, u"es"_s, u"fr"_s}) {
        const QString file = sourceHelp(u"dustdeal_"_s + language + u".hlp"_s);
        const QSet<QString> topics = matches(file, anchor);
        // An empty set would pass both subset checks below, so one known topic must be found
        // first.
        EXPECT_TRUE(topics.contains(u"301"_s)) << language.toStdString();
        EXPECT_TRUE(englishTopics.contains(topics)) << language.toStdString();
        // Links are held against the translation's own topics, not the English ones: a file with
        // topic 301 alone that links to 399 fails here, though English has both.
        EXPECT_TRUE(topics.contains(matches(file, link))) << language.toStdString();
        EXPECT_EQ(matches(file, picture), matches(sourceHelp(u"dustdeal.hlp"_s), picture))
            << language.toStdString();
    }
}

// The keys topic quotes what Orca says, in the words the program speaks in that language.
TEST(HelpLanguage, TheKeysTopicQuotesTheSpokenResultsInItsLanguage) {
    const struct {
        const char* language;
        const char* file;
    } helps[] = {{"en", "dustdeal.hlp"},
                 {"de", "dustdeal_de.hlp"},
                 {"es", "dustdeal_es.hlp"},
                 {"fr", "dustdeal_fr.hlp"}};
    for (const auto& help : helps) {
        // Must be installed before the translate calls below, and lasts for one pass of the loop,
        // so no language is still loaded when the next begins.
        const ProgramTranslators translators({QString::fromLatin1(help.language)});
        QFile file(sourceHelp(QString::fromLatin1(help.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype start = text.indexOf(u"<a name=\"310\">"_s);
        QString topic = text.mid(start, text.indexOf(u"<a name=\"311\">"_s) - start);
        // A phrase may be wrapped in the help's source; "Copper", a newline, two spaces and
        // "armed" become "Copper armed", which the search below can find.
        topic.replace(QRegularExpression(u"[ \n]+"_s), u" "_s);
        QStringList heard;
        for (const char* spoken : {"Copper armed", "Copper off", "Placing bets", "Pulling bets"}) {
            heard << QCoreApplication::translate("SpokenResults", spoken);
        }
        // The count picks the plural form and replaces %n, so the topic must quote the sentence
        // with 45 in it.
        heard << QCoreApplication::translate("SpokenResults", "%n cards left.", nullptr, 45);
        for (const QString& words : heard) {
            EXPECT_TRUE(topic.contains(words)) << help.file << ": " << words.toStdString();
        }
        EXPECT_TRUE(topic.contains(u"<tr><td>S</td>"_s) && topic.contains(u"<tr><td>R</td>"_s))
            << help.file;
        // The help window's navigation keys, named as its tool-tips name them in that language.
        QStringList keysInTable;
        // Takes the first cell of each row; a cell naming several keys, parted by a comma and a
        // space, gives one entry for each.
        for (const QRegularExpressionMatch& row :
             QRegularExpression(u"<tr><td>([^<]+)</td>"_s).globalMatch(topic)) {
            keysInTable << row.captured(1).split(u", "_s);
        }
        // A standard key stands for the first of the platform's bindings, so the names expected
        // here depend on where the test runs.
        for (const QKeySequence& key :
             {QKeySequence(QKeySequence::Back), QKeySequence(QKeySequence::Forward),
              QKeySequence(Qt::ALT | Qt::Key_Home)}) {
            const QString name = key.toString(QKeySequence::NativeText);
            // The list is searched for a whole entry, so a key name that is merely part of a
            // longer one doesn't count.
            EXPECT_TRUE(keysInTable.contains(name)) << help.file << ": " << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace dd::test
