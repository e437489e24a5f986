// SPDX-License-Identifier: MIT
// Texts with a count take the form the language gives that count: "1 Jeton", "1 ficha",
// French "0 jeton", and the case keeper's "1 sorti" beside "0 sorti".

#include "board_window_fixture.h"
#include "program_translators.h"
#include "spot_display.h"
#include "table_set_up.h"

#include <QLabel>
#include <QStringList>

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
    ::testing::Values(CountedCase{"en", "2", "2 checks"}, CountedCase{"de", "0", "0 Jetons"},
                      CountedCase{"de", "1", "1 Jeton"}, CountedCase{"de", "2", "2 Jetons"},
                      CountedCase{"es", "0", "0 fichas"}, CountedCase{"es", "1", "1 ficha"},
                      CountedCase{"fr", "0", "0 jeton"}, CountedCase{"fr", "1", "1 jeton"},
                      CountedCase{"fr", "2", "2 jetons"}));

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
