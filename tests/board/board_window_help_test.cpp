// SPDX-License-Identifier: MIT
// The help viewer: the help file found by its search order, opened at a topic, or reported missing.

#include "board_window_fixture.h"

#include "help_viewer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace dd::test {
namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    void CopyHelpInto(const QTemporaryDir& dir) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(DUSTDEAL_SOURCE_HELP_FILE),
                                dir.filePath(QString::fromLatin1(kHelpFileName))));
    }

    QTemporaryDir first;
    QTemporaryDir second;
    ScriptedPrompts prompts;
};

TEST_F(HelpViewerTest, AMissingHelpFileIsReportedAndNothingOpens) {
    HelpViewer viewer(prompts, {first.path(), second.path()});

    EXPECT_FALSE(viewer.ShowContext(301));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("dustdeal.hlp")));
    EXPECT_TRUE(prompts.shown[0].text.contains(second.path()));
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, FindsTheFileInTheFirstFolderThatHoldsIt) {
    CopyHelpInto(second);
    HelpViewer viewer(prompts, {first.path(), second.path()});
    EXPECT_EQ(viewer.FindHelpFile(), second.filePath(QStringLiteral("dustdeal.hlp")));

    CopyHelpInto(first);
    EXPECT_EQ(viewer.FindHelpFile(), first.filePath(QStringLiteral("dustdeal.hlp")));
}

TEST_F(HelpViewerTest, OpensTheHelpFileAsHtmlAtTheContentsTopic) {
    CopyHelpInto(first);
    HelpViewer viewer(prompts, {first.path()});

    ASSERT_TRUE(viewer.ShowContext(301));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.source().fragment(), QStringLiteral("301"));
    EXPECT_EQ(viewer.documentTitle(), QStringLiteral("Dust Deal Help"));
    EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("soda")));
    EXPECT_FALSE(viewer.toPlainText().contains(QStringLiteral("<h1>")));
}

TEST(HelpViewerFolders, LookBesideTheProgramThenInTheDataFolder) {
    const QStringList folders = HelpViewer::DefaultFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/dustdeal")));
}

}  // namespace
}  // namespace dd::test
