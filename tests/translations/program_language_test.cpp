// SPDX-License-Identifier: MIT
// The real board in each language: English exactly as the rules write it, and every other
// language on its menus, its message boxes and a deal's log.

#include "about_box.h"
#include "board_play_fixture.h"
#include "program_translators.h"
#include "table_set_up.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Starts the real program under chosen interface languages, plays one fixed short game on it and
// compares the texts that come out with expected ones. The fixture's startIn() makes the
// translators and then the program; playBetsAndATurn() clicks through the bets, arranges the deck
// so that both bets win, and returns the log in two parts. The English and the translated tests
// share that game, so the same amounts turn up in both.
constexpr Card kAceOfSpades = 0;
constexpr Card kKingOfClubs = 25;

const std::pair<const char*, const char*> kEnglishItems[] = {
    {"ItemNew", "&New"},
    {"Exit1", "E&xit"},
    {"ItemPullBets", "&Pull Bets"},
    {"ItemPullAll", "Pull &All Bets"},
    {"ItemOptions", "&Options..."},
    {"ItemContents", "&Contents..."},
    {"ItemAbout", "&About Dust Deal..."},
};

class ProgramLanguageTest : public BoardPlayTest {
protected:
    // The translators come first, so that texts the program sets while starting are already looked
    // up in the chosen language. The log counts down from the 100 given here: two bets of 2 leave
    // 98, then 96.
    void startIn(const QStringList& uiLanguages) {
        translators = std::make_unique<ProgramTranslators>(uiLanguages);
        startWith("[Anvil]\ndrunk=1\ncheque=100\n");
    }
    // Members of this class are destroyed before those of its base, so left alone the translators
    // would go while the program still stood. Resetting by hand keeps the program's whole life
    // inside theirs.
    void TearDown() override {
        program.reset();
        translators.reset();
    }

    QString actionText(const char* name) { return control<QAction>(name)->text(); }

    // The next turn deals these two cards: they change places with the cards that were next.
    void stackTheNextTurn(Card player, Card banker) {
        TableState& state = TableSetUp(board().table()).state();
        const auto place = [&state](Card card, std::size_t at) {
            // The card must be in the deck, as iter_swap() needs a real element. Swapping, unlike
            // overwriting, keeps every card in the deck once.
            auto* found = std::find(state.Deck.begin(), state.Deck.end(), card);
            std::iter_swap(found, state.Deck.begin() + static_cast<std::ptrdiff_t>(at));
        };
        // The next turn's cards sit one and two places past DeckPosition. If the first swap moves
        // the banker's card, the second call looks it up afresh, and with two different cards it
        // can't disturb the player's place.
        place(player, state.DeckPosition + 1U);
        place(banker, state.DeckPosition + 2U);
    }

    // Two bets, a copper, a pull from an empty spot and a turn of the Ace against a King:
    // the log of the turn, after the log of the bets.
    std::pair<QStringList, QStringList> playBetsAndATurn() {
        clickCoin(0);
        clickCoin(13);
        // After ButtonCopper the click on spot 13 coppers the High Card bet lying there and stakes
        // nothing, so the balance stays at 96.
        click("ButtonCopper");
        clickCoin(13);
        // After ButtonPlace a click on a spot pulls. Spot 5, the Six, is empty, so the log gets a
        // pull of 0 and the warning box opens.
        click("ButtonPlace");
        clickCoin(5);
        click("ButtonPull");
        // Has to be read before ButtonTurn: the log read after the turn opens with that turn's
        // starting balance.
        const QStringList bets = logLines();
        // The Ace as player's card wins the Ace bet, and it ranks below the King, so the coppered
        // High Card bet wins too; each stake of 2 comes back as 4.
        stackTheNextTurn(kAceOfSpades, kKingOfClubs);
        click("ButtonTurn");
        return {bets, logLines()};
    }

    std::unique_ptr<ProgramTranslators> translators;
};

class EnglishProgramTest : public ProgramLanguageTest,
                           public ::testing::WithParamInterface<QStringList> {};

TEST_P(EnglishProgramTest, ShowsEveryTextAsTheRulesWriteIt) {
    startIn(GetParam());
    for (const auto& [name, text] : kEnglishItems) {
        EXPECT_EQ(actionText(name), QString::fromLatin1(text)) << name;
    }
    QStringList menus;
    for (const QAction* menu : board().menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus.mid(0, 2), (QStringList{u"&File"_s, u"&Edit"_s}));
    EXPECT_EQ(menus.last(), u"&Help"_s);
    const std::pair<const char*, QString> texts[] = {
        {"LabelCopper", u"&Copper"_s}, {"LabelPull", u"&Place"_s},   {"LabelTurn", u"Play"_s},
        {"LabelPlayer", u"Soda"_s},    {"LabelBanker", u"Banker"_s},
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(control<QLabel>(name)->text(), text) << name;
    }
    const std::pair<const char*, QString> hints[] = {
        {"ButtonCopper", u"Copper to bet to lose"_s},
        {"ButtonPull", u"Pulling bets"_s},
        {"ButtonPlace", u"Placing bets"_s},
        {"ButtonTurn", u"Play"_s},
        {"ImagePlayer", u"Players card"_s},
        {"ImageBanker", u"Bankers card"_s},
        {"ImageCase", u"Case"_s},
        {"coin0", u"Ace bet"_s},
        {"LabelCheck3", u"Cherry Player checks"_s},
    };
    for (const auto& [name, hint] : hints) {
        EXPECT_EQ(control(name)->toolTip(), hint) << name;
    }
    EXPECT_EQ(program->board->spotDisplay().amount(53)->toolTip(), u"Odd card bet"_s);
    EXPECT_EQ(program->board->optionDialog().windowTitle(), u"Dust Deal Options"_s);
    EXPECT_EQ(program->board->aboutBox().windowTitle(), u"About Dust Deal"_s);

    const auto [bets, turn] = playBetsAndATurn();
    EXPECT_EQ(bets, (QStringList{u"Ace bet placed 2"_s, u"Tin player has 98"_s,
                                 u"High Card bet placed 2"_s, u"Tin player has 96"_s,
                                 u"High Card bet coppered"_s, u"Six bet pulled 0"_s,
                                 u"Tin player has 96"_s}));
    // Comparing the whole list also shows that no other message box came up during the game.
    EXPECT_EQ(prompts.texts(), QStringList{u"You have no checks here to pull."_s});
    EXPECT_EQ(turn.first(), u"Tin player starts 96"_s);
    // The closing balance is read from the table, so this checks that log and table agree, not a
    // fixed sum.
    EXPECT_EQ(turn.last(),
              u"Tin player ends "_s + QString::fromStdString(board().table().ChecksLabel(0)));
    EXPECT_TRUE(turn.contains(u"Ace bet collects 4"_s)) << turn.join(u'\n').toStdString();
    EXPECT_TRUE(turn.contains(u"High Card bet cops 4"_s)) << turn.join(u'\n').toStdString();
}

// The last list puts en-GB ahead of de-DE: German must not be picked when English is preferred.
INSTANTIATE_TEST_SUITE_P(EnglishLocales, EnglishProgramTest,
                         ::testing::Values(QStringList{u"C"_s}, QStringList{u"en-US"_s},
                                           QStringList{u"en-GB"_s, u"de-DE"_s}));

struct LanguageCase {
    const char* language;
    const char* fileMenu;
    const char* newItem;
    const char* pullAllItem;
    const char* pullWarning;
    const char* turnStart;
    const char* aceCollects;
};

class TranslatedProgramTest : public ProgramLanguageTest,
                              public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TranslatedProgramTest, MenusMessagesAndTheLogSpeakTheLanguage) {
    const LanguageCase& c = GetParam();
    startIn({QString::fromLatin1(c.language)});
    EXPECT_EQ(board().menuBar()->actions().first()->text(), QString::fromUtf8(c.fileMenu));
    EXPECT_EQ(actionText("ItemNew"), QString::fromUtf8(c.newItem));
    EXPECT_EQ(actionText("ItemPullAll"), QString::fromUtf8(c.pullAllItem));

    const auto [bets, turn] = playBetsAndATurn();
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.pullWarning)});
    EXPECT_EQ(turn.first(), QString::fromUtf8(c.turnStart));
    EXPECT_TRUE(turn.contains(QString::fromUtf8(c.aceCollects))) << turn.join(u'\n').toStdString();
    for (const QString& line : bets + turn) {
        // No English template word is left in a line: the seat's and the spot's names and
        // every verb come from the catalogue.
        for (const char* english : {" player ", " bet", " placed ", " pulled ", " collects ",
                                    " cops ", "coppered", "Tin", "Ace"}) {
            // This contains() looks for a part of the line and minds case, while the one on the
            // list above compares whole lines. "Tin" and "Ace" carry no blanks because they can
            // open a line.
            EXPECT_FALSE(line.contains(QLatin1String(english))) << line.toStdString();
        }
    }
}

// Sections, keys and values are never translated: a first start in another language writes the
// Welcome section's product texts in English, whatever language the next start speaks.
TEST_P(TranslatedProgramTest, AFirstStartWritesTheSettingsFileInEnglish) {
    // startIn() would hand the program settings text of its own, and this test is about a start
    // without any.
    translators =
        std::make_unique<ProgramTranslators>(QStringList{QString::fromLatin1(GetParam().language)});
    start();
    const std::string written = readSettings();
    // The line breaks are part of the match: each value must end where the text ends, and title
    // must directly follow its section's heading.
    for (const char* english :
         {"[Welcome]\ntitle=Dust Deal\n", "owner=The Dust Deal Developers\n", "box=P.O. Box 1859\n",
          "quote=The bank never sleeps, but it does blink.\n"}) {
        EXPECT_NE(written.find(english), std::string::npos)
            << GetParam().language << ": no \"" << english << "\" in\n"
            << written;
    }
}

// Tests are named after the first two letters of the tag, "de" for "de-DE". GoogleTest needs
// unique names, so a second case for one language would clash.
INSTANTIATE_TEST_SUITE_P(
    EveryTranslation, TranslatedProgramTest,
    ::testing::Values(
        LanguageCase{"de-DE", "&Datei", "&Neu", "&Alle Einsätze zurücknehmen",
                     "Hier liegen keine Jetons von Ihnen, die Sie zurücknehmen könnten.",
                     "Spieler Zinn beginnt mit 96", "Einsatz Ass ergibt 4"},
        LanguageCase{"es-ES", "&Archivo", "&Nuevo", "Retirar &todas las apuestas",
                     "No tiene aquí fichas que retirar.", "El jugador Estaño empieza con 96",
                     "Apuesta al As rinde 4"},
        LanguageCase{"fr-FR", "&Fichier", "&Nouveau", "Reprendre &toutes les mises",
                     "Vous n’avez ici aucun jeton à reprendre.", "Le joueur Étain commence avec 96",
                     "Mise sur l’As rapporte 4"}),
    [](const auto& testInfo) { return std::string(testInfo.param.language).substr(0, 2); });

}  // namespace
}  // namespace dd::test
