// SPDX-License-Identifier: MIT
// A huge or a binary settings file starts the board, read no more often than it must, with the
// defaults where it says nothing. How fast that is belongs to bench/bench_settings.

#include "board_window_fixture.h"
#include "bytes_read.h"
#include "disk_file.h"
#include "spot_display.h"

#include <QLabel>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

namespace dd::test {
namespace {

class DamagedSettingsFileTest : public BoardWindowTest {
protected:
    // Every byte, NULs included.
    void writeBytes(const std::string& bytes) {
        std::ofstream(settingsPath(), std::ios::binary) << bytes;
    }

    // Starts the board; how many bytes the start read from files.
    std::uint64_t startCountingBytesRead() {
        const std::uint64_t before = bytesReadSoFar();
        start();
        return bytesReadSoFar() - before;
    }

    void expectSeated(std::initializer_list<Seat> seated) {
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            const bool expected = std::find(seated.begin(), seated.end(), seat) != seated.end();
            EXPECT_EQ(board().spotDisplay().stackImage(seat)->isVisible(), expected) << int(seat);
        }
    }
};

TEST_F(DamagedSettingsFileTest, AFileNearTheSizeLimitIsReadOnceAtTheStart) {
    std::string text;
    for (int i = 0; text.size() < kLargestSettingsFile - 2000; ++i) {
        text += "[Section" + std::to_string(i) + "]\nsome key=" + std::string(100, 'v') + "\n";
    }
    text += "[Nevada]\nfowl=teal\nfritter=4\nfriend=8\nfirkin=1\n[Wagon]\ndrunk=1\ncheque=77\n";
    writeSettings(text);

    const std::uint64_t read = startCountingBytesRead();
    EXPECT_GE(read, text.size());
    EXPECT_LT(read, 2 * text.size());
    expectSeated({0, 5});
    EXPECT_EQ(board().spotDisplay().stackLabel(5)->text(), QStringLiteral("77"));
    EXPECT_EQ(board().spotDisplay().stackLabel(0)->text(), QStringLiteral("100"));
    EXPECT_EQ(settings().standardBet, 8);
    EXPECT_EQ(settings().betMode, BetMode::Maintain);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(DamagedSettingsFileTest, BinaryJunkStartsFromTheDefaultsAndGetsTheFirstRunKeys) {
    std::mt19937 random(1859);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string junk;
    while (junk.size() < kLargestSettingsFile - 2000) {
        junk += static_cast<char>(byte(random));
    }
    writeBytes(junk);

    // Read once to load, and once more by the first-run write, which edits the file as it is.
    const std::uint64_t read = startCountingBytesRead();
    EXPECT_GE(read, 2 * junk.size());
    EXPECT_LT(read, 3 * junk.size());
    expectSeated({0});
    EXPECT_EQ(board().spotDisplay().stackLabel(0)->text(), QStringLiteral("100"));
    EXPECT_EQ(settings().standardBet, 2);
    EXPECT_EQ(settings().gameCount, 1);
    EXPECT_TRUE(prompts.shown.empty());
    // The junk stays; the first-run keys follow it.
    const std::string file = readSettings();
    EXPECT_TRUE(file.starts_with(junk));
    EXPECT_NE(file.find("\n[Nevada]\nfirkin=0\nfowl=teal\nfriend=2\nfritter=1\n", junk.size()),
              std::string::npos);
}

}  // namespace
}  // namespace dd::test
