// SPDX-License-Identifier: MIT
// Exit saves and closes; a failed save keeps the window open; other ways of closing ask first.

#include "board_window_fixture.h"

#include <QAction>

#include <filesystem>

namespace dd::test {
namespace {

// Changes the table's record in memory, leaves the program through its Exit action or by closing
// the window, then checks the recorded prompts, the window's visibility and the settings file on
// disk. start() has to come first, since settings() and board() reach into the program it builds.
// A failed save is staged by putting a folder at the settings path. Exit reports such a failure
// without asking anything, while close() puts its question first.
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

    // remove() deletes a folder only when it is empty, which this one is, so the path is free for
    // the second save.
    std::filesystem::remove(settingsPath());
    control<QAction>("Exit1")->trigger();
    // The one prompt is still the earlier error, so the second Exit added none.
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_FALSE(board().isVisible());
    const std::string file = readSettings();
    EXPECT_NE(file.find("friend=7"), std::string::npos);
    EXPECT_NE(file.find("[Anvil]"), std::string::npos);
    EXPECT_NE(file.find("[Ridge]"), std::string::npos);
}

// closes is both what close() returns and whether the window goes; saves is whether the file
// changes and holds the new bet.
struct CloseCase {
    const char* name;
    ScriptedPrompts::Answer answer;
    bool closes;
    bool saves;
};

// The close box, Alt+F4 and the window menu all close the window as close() does.
TEST_F(BoardWindowTest, ClosingWithSomethingToSaveAsksAndDoesAsAnswered) {
    const CloseCase cases[] = {
        {"Yes", ScriptedPrompts::Answer::Yes, true, true},
        {"No", ScriptedPrompts::Answer::No, true, false},
        {"Cancel", ScriptedPrompts::Answer::Cancel, false, false},
    };
    for (const CloseCase& closing : cases) {
        // start() builds the new program before its assignment drops the old one, so without this
        // two would briefly share the settings file.
        program.reset();
        prompts.clear();
        start();
        const std::string before = readSettings();
        settings().standardBet = 9;
        board().ButtonTurnClick();
        prompts.threeWayAnswers = {closing.answer};

        EXPECT_EQ(board().close(), closing.closes) << closing.name;
        ASSERT_EQ(prompts.shown.size(), 1u) << closing.name;
        EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Question);
        EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Save the table before leaving?"));
        EXPECT_EQ(board().isVisible(), !closing.closes) << closing.name;
        const std::string after = readSettings();
        EXPECT_EQ(after != before, closing.saves) << closing.name;
        EXPECT_EQ(after.find("friend=9") != std::string::npos, closing.saves) << closing.name;
        // Yes leaves friend=9 in the file; unless it is put back, the No pass would find it and
        // fail.
        writeSettings(before);
    }
}

TEST_F(BoardWindowTest, ClosingWithNothingToSaveClosesAtOnce) {
    start();
    settings().standardBet = 9;
    // Once saved, the edit no longer counts as something to save.
    program->store->SaveSettings();

    EXPECT_TRUE(board().close());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(BoardWindowTest, AFailedSaveAfterYesIsShownAndTheWindowStays) {
    start();
    settings().standardBet = 9;
    std::filesystem::remove(settingsPath());
    std::filesystem::create_directory(settingsPath());
    prompts.threeWayAnswers = {ScriptedPrompts::Answer::Yes};

    EXPECT_FALSE(board().close());
    // The question comes first, then the error at index 1.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown[1].text,
              QString::fromStdString("Unable to write to " + settingsPath().string()));
    EXPECT_TRUE(board().isVisible());
}

}  // namespace
}  // namespace dd::test
