// SPDX-License-Identifier: MIT
// The statistics window's library: found in the first folder that holds it, refused when it is
// not a library, named with the folders looked in when it is nowhere, and the board's message
// then instead of a window.

#include "statistics_library.h"

#include "board_play_fixture.h"
#include "statistics_parts.h"
#include "statistics_view.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dd::test {
namespace {

// Checks how the statistics window's library is searched for and opened. Two macros give the
// library's file name and the folder it was built in; the tests set that folder behind an empty or
// a damaged one and look at the factory returned and the error text. The last test goes through
// the board's menu with Qt's library paths emptied. Those paths belong to the whole process, so
// its fixture puts them back.
const QString kLibraryName = QStringLiteral(DUSTDEAL_STATISTICS_LIBRARY);
const QString kBuiltFolder = QStringLiteral(DUSTDEAL_BUILT_LIBRARIES);

TEST(StatisticsLibraryTest, OpensTheFirstFolderThatHoldsIt) {
    QTemporaryDir empty;
    QString error;
    StatisticsViewFactory* factory = openStatisticsLibrary({empty.path(), kBuiltFolder}, error);
    EXPECT_NE(factory, nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    // The same pointer shows that a second opening hands out the factory already made.
    EXPECT_EQ(openStatisticsLibrary({kBuiltFolder}, error), factory) << "opened twice";
}

TEST(StatisticsLibraryTest, NamesTheFoldersItLookedInWhenItIsNowhere) {
    QTemporaryDir first;
    QTemporaryDir second;
    QString error;
    EXPECT_EQ(openStatisticsLibrary({first.path(), second.path()}, error), nullptr);
    EXPECT_TRUE(error.contains(kLibraryName)) << error.toStdString();
    EXPECT_TRUE(error.contains(first.path() + QStringLiteral(" or ") + second.path()))
        << error.toStdString();
}

TEST(StatisticsLibraryTest, RefusesAFileThatIsNoLibraryBeforeLookingFurther) {
    QTemporaryDir damaged;
    QFile file(damaged.filePath(kLibraryName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    // Closing writes out the buffered bytes, so the file has its content before it is opened as a
    // library.
    file.close();
    QString error;
    // The good folder stands second, so a null result shows that a damaged file ends the search
    // instead of being passed over.
    EXPECT_EQ(openStatisticsLibrary({damaged.path(), kBuiltFolder}, error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

class StatisticsLibraryMissingTest : public BoardPlayTest {
protected:
    void TearDown() override {
        QCoreApplication::setLibraryPaths(saved_);
        BoardPlayTest::TearDown();
    }
    // Read while the fixture is built, before the test body changes the paths.
    QStringList saved_ = QCoreApplication::libraryPaths();
};

TEST_F(StatisticsLibraryMissingTest, TheBoardSaysSoAndOpensNoWindow) {
    QCoreApplication::setLibraryPaths({});
    for (const QString& place : statisticsLibraryFolders()) {
        if (QFileInfo::exists(place + QLatin1Char('/') + kLibraryName)) {
            GTEST_SKIP() << "an installed library lies in " << place.toStdString();
        }
    }
    startWith("[Anvil]\ndrunk=1\n");
    clickMenu("ItemStatistics");
    EXPECT_EQ(statisticsOf(board()).window(), nullptr);
    // Stops here when no prompt came, since the lines below index the first one.
    ASSERT_EQ(prompts.shown.size(), 1U);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        QStringLiteral("The statistics window cannot open: %1 was not found in ")
            .arg(kLibraryName)))
        << prompts.shown[0].text.toStdString();
}

}  // namespace
}  // namespace dd::test
