// SPDX-License-Identifier: MIT
// The View windows in the player's language: the statistics' headings shown whole, and the
// odds' decimals written as the player's locale writes numbers.

#include "betting_layout.h"
#include "board_play_fixture.h"
#include "odds_window.h"
#include "program_translators.h"
#include "statistics_parts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace dd::test {
namespace {

// Opens windows from the board's menu in several languages and checks what they show: headings
// that fit, ticks on whole numbers, names and titles in the program's language, decimals in the
// locale's form. Tests start through startIn(), which makes the translators before the program,
// then play turns where the statistics need them and open the window. TearDown() releases the two
// in reverse order and sets the process-wide default locale to C, so that one test's locale
// doesn't reach the next.
class ViewWindowsLanguageTest : public BoardPlayTest {
protected:
    void startIn(const char* language) {
        translators =
            std::make_unique<ProgramTranslators>(QStringList{QString::fromLatin1(language)});
        // Two sections, two players: the statistics' legend then lists seats 0 and 1.
        startWith("[Anvil]\ndrunk=1\n[Harness]\ndrunk=1\n");
    }
    void TearDown() override {
        program.reset();
        translators.reset();
        QLocale::setDefault(QLocale::c());
    }
    // The window is looked up by type and object name among the board's descendants. The result is
    // null when none matches, and the caller must not delete it.
    template <typename Window>
    Window* view(const char* item, const char* name) {
        clickMenu(item);
        return board().findChild<Window*>(QString::fromLatin1(name));
    }

    std::unique_ptr<ProgramTranslators> translators;
};

class StatisticsHeadingsTest : public ViewWindowsLanguageTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(StatisticsHeadingsTest, EveryHeadingFitsItsColumn) {
    startIn(GetParam());
    click("ButtonTurn");
    clickMenu("ItemStatistics");
    const StatisticsParts window = statisticsOf(board());
    ASSERT_TRUE(window.isVisible());
    const QHeaderView* header = window.seatTable()->horizontalHeader();
    // A heading needs its text's width plus the style's margin on both sides: with a margin of 4,
    // a text 60 pixels wide needs a section of at least 68.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(header->font());
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = window.seatTable()->horizontalHeaderItem(column)->text();
        EXPECT_LE(metrics.horizontalAdvance(heading) + margins, header->sectionSize(column))
            << GetParam() << ": " << heading.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StatisticsHeadingsTest,
                         ::testing::Values("en", "de", "es", "fr"));

// A nice step is 1, 2 or 5 times a power of ten.
bool isNiceStep(qreal step) {
    // Splits the step into a power of ten and a multiple: 50 gives 10 and 5, which is nice, 25
    // gives 10 and 2.5, which isn't. A step of zero or below makes the multiple NaN, which fails
    // each comparison, so repeated or falling ticks are refused.
    const qreal power = std::pow(10, std::floor(std::log10(step)));
    const qreal multiple = step / power;
    constexpr std::array<qreal, 3> kNice = {1, 2, 5};
    return std::any_of(kNice.begin(), kNice.end(),
                       [multiple](qreal nice) { return std::abs(multiple - nice) < 1e-9; });
}

class StatisticsAxesTest : public ViewWindowsLanguageTest,
                           public ::testing::WithParamInterface<const char*> {};

// The axes' labels are whole numbers, so every tick must be one, a nice step from the next.
TEST_P(StatisticsAxesTest, EveryTickIsAWholeNumberANiceStepFromTheNext) {
    startIn(GetParam());
    // Seven turns, each with a bet on another spot, give both axes a history to label.
    for (int turn = 0; turn < 7; ++turn) {
        clickCoin(static_cast<SpotIndex>(turn));
        click("ButtonTurn");
    }
    clickMenu("ItemStatistics");
    const StatisticsParts window = statisticsOf(board());
    ASSERT_TRUE(window.isVisible());
    for (const auto& [axis, ticks] :
         {std::pair{"turns", window.turnTicks()}, std::pair{"worth", window.worthTicks()}}) {
        ASSERT_GE(ticks.size(), 3) << axis;
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i], std::round(ticks[i]))
                << GetParam() << ": " << axis << " ticks at " << ticks[i];
            // The first tick has no predecessor. Each gap is judged alone, so 0, 10, 30 would
            // pass: 10 and 20 are both nice.
            if (i > 0) {
                EXPECT_TRUE(isNiceStep(ticks[i] - ticks[i - 1]))
                    << GetParam() << ": " << axis << " steps by " << ticks[i] - ticks[i - 1];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StatisticsAxesTest,
                         ::testing::Values("en", "de", "es", "fr"));

// The window comes from a library of its own: its Qt texts and its copy of the plain C++ texts
// (the seats' names) both read the program's language.
TEST_F(ViewWindowsLanguageTest, StatisticsFromItsLibrarySpeakTheProgramsLanguage) {
    startIn("de");
    click("ButtonTurn");
    clickMenu("ItemStatistics");
    const StatisticsParts window = statisticsOf(board());
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.window()->windowTitle(), QStringLiteral("Statistik"));
    EXPECT_EQ(window.legendNames(), (QStringList{QString::fromStdString(SeatColourName(0)),
                                                 QString::fromStdString(SeatColourName(1))}));
    // The comparison with SeatColourName() would also hold if both copies of the texts had stayed
    // English, so the English name is ruled out separately.
    EXPECT_FALSE(window.legendNames().contains(QStringLiteral("Tin")));
    EXPECT_EQ(window.seatTable()->item(0, 0)->text(), QString::fromStdString(SeatColourName(0)));
    EXPECT_NE(window.seatTable()->item(0, 0)->text(), QStringLiteral("Tin"));
}

struct DecimalCase {
    const char* locale;
    const char* pattern;
};

// GoogleTest finds this by argument-dependent lookup and prints the locale's name in place of the
// struct's raw bytes.
void PrintTo(const DecimalCase& decimals, std::ostream* out) {
    *out << decimals.locale;
}

class OddsDecimalsTest : public ViewWindowsLanguageTest,
                         public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(OddsDecimalsTest, TheBanksEdgeIsWrittenAsTheLocaleWritesNumbers) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    // Set before the program starts, so that numbers it formats with the default locale while
    // starting already follow it.
    QLocale::setDefault(locale);
    // Takes the bare language from the locale, "de" from de_DE. The temporary byte array lives
    // until the call returns, and startIn() copies the text into a QString.
    startIn(QLocale::languageToCode(locale.language()).toLatin1().constData());
    auto* window = view<OddsWindow>("ItemOdds", "OddsWindow");
    const QRegularExpression shape(QString::fromLatin1(GetParam().pattern));
    constexpr int kBanksEdge = 3;
    for (SpotIndex spot : {0, 13, 52}) {
        const QString text = window->spotTable()->item(spot, kBanksEdge)->text();
        EXPECT_TRUE(shape.match(text).hasMatch())
            << GetParam().locale << ": " << text.toStdString();
    }
}

// The patterns are anchored at both ends and demand exactly two decimals: "2,99" passes for de_DE,
// while "2.99" and "2,9" fail.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, OddsDecimalsTest,
    ::testing::Values(DecimalCase{"C", R"(^\d+\.\d\d$)"}, DecimalCase{"en_US", R"(^\d+\.\d\d$)"},
                      DecimalCase{"de_DE", R"(^\d+,\d\d$)"}, DecimalCase{"es_ES", R"(^\d+,\d\d$)"},
                      DecimalCase{"fr_FR", R"(^\d+,\d\d$)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.locale).substr(0, 2); });

}  // namespace
}  // namespace dd::test
