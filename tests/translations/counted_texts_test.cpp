// SPDX-License-Identifier: MIT
// Texts with a count take the form the language gives that count: "1 check", "1 Jeton",
// "1 ficha", French "0 jeton", and the case keeper's "1 sorti" beside "0 sorti".

#include "board_window_fixture.h"
#include "call_turn_dialog.h"
#include "program_translators.h"
#include "spoken_results.h"
#include "spot_display.h"
#include "table_set_up.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace dd::test {
namespace {

using namespace Qt::Literals::StringLiterals;

struct CountedCase {
    const char* language;
    const char* purse;
    const char* stackDescription;
};

std::ostream& operator<<(std::ostream& out, const CountedCase& c) {
    return out << c.language << ' ' << c.purse;
}

class CountedTextsTest : public BoardWindowTest {
protected:
    void startIn(const char* language) {
        translators =
            std::make_unique<ProgramTranslators>(QStringList{QString::fromLatin1(language)});
        start();
    }
    void TearDown() override {
        program.reset();
        translators.reset();
    }

    std::unique_ptr<ProgramTranslators> translators;
};

class StackCountTest : public CountedTextsTest,
                       public ::testing::WithParamInterface<CountedCase> {};

TEST_P(StackCountTest, AStackIsDescribedInTheFormOfItsCount) {
    startIn(GetParam().language);
    // Brass, not the current seat, whose stack is told without "current"; its purse in full.
    TableSetUp(board().table()).purse(1).Checks = QString::fromLatin1(GetParam().purse).toInt();
    board().spotDisplay().SetChecksLabel(1, QString::fromLatin1(GetParam().purse));
    EXPECT_EQ(board().spotDisplay().stackImage(1)->accessibleDescription(),
              QString::fromUtf8(GetParam().stackDescription));
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, StackCountTest,
    ::testing::Values(CountedCase{"en", "1", "1 check"}, CountedCase{"en", "2", "2 checks"},
                      CountedCase{"de", "0", "0 Jetons"}, CountedCase{"de", "1", "1 Jeton"},
                      CountedCase{"de", "2", "2 Jetons"}, CountedCase{"es", "0", "0 fichas"},
                      CountedCase{"es", "1", "1 ficha"}, CountedCase{"fr", "0", "0 jeton"},
                      CountedCase{"fr", "1", "1 jeton"}, CountedCase{"fr", "2", "2 jetons"}));

// What a screen reader is told with a count, for one and for two, in every language: the cards
// left after a turn and the stake of a standing call.
struct SpokenCountCase {
    const char* language;
    const char* oneCardLeft;
    const char* twoCardsLeft;
    const char* oneCheckStaked;
    const char* twoChecksStaked;
};

std::ostream& operator<<(std::ostream& out, const SpokenCountCase& c) {
    return out << c.language;
}

class SpokenCountTest : public ::testing::TestWithParam<SpokenCountCase> {
protected:
    SpokenCountTest() : translators({QString::fromLatin1(GetParam().language)}) {}

    static QString status(std::int32_t deckPosition) {
        TableSnapshot table;
        table.state.DeckPosition = deckPosition;
        return describeStatus(table);
    }

    static QString staked(std::int32_t stake) {
        const CallOrder order{0, 1, 2};
        CallQuestion question{0, {order}, stake, stake, 4, order};
        CallTurnDialog dialog;
        QString told;
        QTimer::singleShot(0, &dialog, [&] {
            told = dialog.findChild<QLabel*>(QStringLiteral("LabelCallStake"))->text();
            dialog.reject();
        });
        dialog.askCall(question);
        return told;
    }

    const ProgramTranslators translators;
};

TEST_P(SpokenCountTest, OneAndTwoTakeTheirOwnForms) {
    // The hock is never shown: after the last turn, at the 50th card, one card is left.
    EXPECT_TRUE(status(50).endsWith(QString::fromUtf8(GetParam().oneCardLeft)))
        << status(50).toStdString();
    EXPECT_TRUE(status(49).endsWith(QString::fromUtf8(GetParam().twoCardsLeft)))
        << status(49).toStdString();
    EXPECT_TRUE(staked(1).startsWith(QString::fromUtf8(GetParam().oneCheckStaked)))
        << staked(1).toStdString();
    EXPECT_TRUE(staked(2).startsWith(QString::fromUtf8(GetParam().twoChecksStaked)))
        << staked(2).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, SpokenCountTest,
    ::testing::Values(SpokenCountCase{"en", ". 1 card left.", ". 2 cards left.", "Staked: 1 check.",
                                      "Staked: 2 checks."},
                      SpokenCountCase{"de", " 1 Karte übrig.", " 2 Karten übrig.",
                                      "Gesetzt: 1 Jeton.", "Gesetzt: 2 Jetons."},
                      SpokenCountCase{"es", " Queda 1 carta.", " Quedan 2 cartas.",
                                      "Apostado: 1 ficha.", "Apostado: 2 fichas."},
                      SpokenCountCase{"fr", " 1 carte restante.", " 2 cartes restantes.",
                                      "Misé\u00a0: 1 jeton.", "Misé\u00a0: 2 jetons."}),
    [](const auto& testInfo) { return std::string(testInfo.param.language); });

struct CaseKeeperCase {
    const char* language;
    const char* oneShown;   // the soda's rank, one card of it shown
    const char* noneShown;  // every other rank
};

class CaseKeeperCountTest : public CountedTextsTest,
                            public ::testing::WithParamInterface<CaseKeeperCase> {};

// The first deal shows the soda: its rank reads one card shown, every other rank none.
TEST_P(CaseKeeperCountTest, EachRankIsReadInTheFormOfItsCount) {
    startIn(GetParam().language);
    const QStringList ranks = control<QLabel>("ImageCase")->accessibleDescription().split(u"; "_s);
    ASSERT_EQ(ranks.size(), 13);
    int withOne = 0;
    for (const QString& rank : ranks) {
        const bool one = rank.endsWith(QString::fromUtf8(GetParam().oneShown));
        withOne += one ? 1 : 0;
        EXPECT_TRUE(one || rank.endsWith(QString::fromUtf8(GetParam().noneShown)))
            << GetParam().language << ": " << rank.toStdString();
    }
    EXPECT_EQ(withOne, 1) << ranks.join(u"; "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, CaseKeeperCountTest,
    ::testing::Values(CaseKeeperCase{"en", " 1 shown, 3 left", " 0 shown, 4 left"},
                      CaseKeeperCase{"de", ": 1 gezeigt, 3 übrig", ": 0 gezeigt, 4 übrig"},
                      CaseKeeperCase{"es", ": 1 salida, 3 por salir", ": 0 salidas, 4 por salir"},
                      CaseKeeperCase{"fr", "\u00a0: 1 sorti, 3 à venir",
                                     "\u00a0: 0 sorti, 4 à venir"}),
    [](const auto& testInfo) { return std::string(testInfo.param.language); });

}  // namespace
}  // namespace dd::test
