// SPDX-License-Identifier: MIT
// Exit saves and closes; a failed save keeps the window open; other ways of closing save nothing.

#include "board_window_fixture.h"

#include <QAction>

#include <filesystem>

namespace dd::test {
namespace {

TEST_F(BoardWindowTest, FailedExitKeepsTheWindowOpenAndASecondExitSavesAndCloses) {
    start();
    settings().standardBet = 7;
    // A folder where the file should be: the save's rename cannot replace it, even for root.
    std::filesystem::remove(settingsPath());
    std::filesystem::create_directory(settingsPath());

    control<QAction>("Exit1")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown[0].text,
              QString::fromStdString("Unable to write to " + settingsPath().string()));
    EXPECT_TRUE(board().isVisible());

    std::filesystem::remove(settingsPath());
    control<QAction>("Exit1")->trigger();
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_FALSE(board().isVisible());
    const std::string file = readSettings();
    EXPECT_NE(file.find("friend=7"), std::string::npos);
    EXPECT_NE(file.find("[Anvil]"), std::string::npos);
    EXPECT_NE(file.find("[Ridge]"), std::string::npos);
}

TEST_F(BoardWindowTest, ClosingTheWindowOtherwiseSavesNothing) {
    start();
    const std::string before = readSettings();
    settings().standardBet = 9;
    board().ButtonTurnClick();

    EXPECT_TRUE(board().close());
    EXPECT_EQ(readSettings(), before);
    EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
}  // namespace dd::test
