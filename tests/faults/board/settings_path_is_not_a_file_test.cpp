// SPDX-License-Identifier: MIT
// A folder or a FIFO where dustdeal.ini should be: it cannot be read or replaced, yet the board
// starts and plays.

#include "board_window_fixture.h"
#include "spot_display.h"

#include <QAction>
#include <QLabel>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace dd::test {
namespace {

TEST_F(BoardWindowTest, AFolderInPlaceOfTheSettingsFileIsReportedNeverReplacedAndPlayGoesOn) {
    // The folder must be there before the start, so that the very first read meets it.
    std::filesystem::create_directory(settingsPath());
    const QString failure = QString::fromStdString("Unable to write to " + settingsPath().string());

    start();
    // One box only, for the read. Nothing about writing is shown until the player exits.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown[0].text,
              QString::fromStdString("Unable to read " + settingsPath().string()));
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(board().spotDisplay().stackImage(seat)->isVisible(), seat == 0) << int(seat);
    }
    EXPECT_EQ(board().spotDisplay().stackLabel(0)->text(), QStringLiteral("100"));
    EXPECT_EQ(settings().standardBet, 2);
    EXPECT_EQ(settings().betMode, BetMode::Collect);
    // No check follows directly, but the turn must show no prompt: the count after the exit allows
    // for just one more box.
    board().ButtonTurnClick();

    // Exiting saves first, and a failed save keeps the window open, so the player can try again
    // once the cause is gone.
    control<QAction>("Exit1")->trigger();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown[1].text, failure);
    EXPECT_TRUE(board().isVisible());

    // Removing a folder this way throws unless it is empty, so this also shows that no file was
    // put inside it.
    std::filesystem::remove(settingsPath());
    control<QAction>("Exit1")->trigger();
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_FALSE(board().isVisible());
    // The first-run keys never reached the disk, so the save alone makes the file, marked so
    // that the next start loads it.
    const std::string file = readSettings();
    // The value of fritter is left open; the other values are the defaults checked after the
    // start.
    EXPECT_NE(file.find("[Nevada]\nfriend=2\nfirkin=0\nfritter="), std::string::npos) << file;
    EXPECT_NE(file.find("\nfowl=teal\n"), std::string::npos) << file;
    EXPECT_NE(file.find("[Anvil]\neighty6="), std::string::npos) << file;
}

TEST_F(BoardWindowTest, AFifoInPlaceOfTheSettingsFileNeitherHangsTheStartNorIsReplaced) {
    // Opening a FIFO to read normally blocks until a writer opens it. No writer ever comes here,
    // so a plain blocking open would hang the test.
    ASSERT_EQ(::mkfifo(settingsPath().c_str(), 0600), 0);
    start();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QString::fromStdString("Unable to read " + settingsPath().string()));
    EXPECT_EQ(board().spotDisplay().stackLabel(0)->text(), QStringLiteral("100"));

    control<QAction>("Exit1")->trigger();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].text,
              QString::fromStdString("Unable to write to " + settingsPath().string()));
    EXPECT_TRUE(board().isVisible());
    // Had the save renamed a new file over the path, the type would now be a regular file.
    EXPECT_EQ(std::filesystem::status(settingsPath()).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace dd::test
