// SPDX-License-Identifier: MIT
// A save killed at any moment leaves the settings file as it was or as the save wrote it, whole.
#include "profile_file.h"
#include "saved_versions.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dd::test {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the saver on file and kills it delay after it said it is about to save, so that a
// slow start on a loaded machine does not eat the delay; false when it could not be started
// or ended on its own, which means it failed.
bool SaveUntilKilled(const std::filesystem::path& file, std::chrono::microseconds delay) {
    const std::string saver = SETTINGS_SAVER_PATH;
    const std::string path = file.string();
    char* arguments[] = {const_cast<char*>(saver.c_str()), const_cast<char*>(path.c_str()),
                         nullptr};
    int ready[2];
    if (::pipe(ready) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t pid = 0;
    const bool started =
        ::posix_spawn(&pid, saver.c_str(), &actions, nullptr, arguments, environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char said = 0;
    const bool readyToSave = started && ::read(ready[0], &said, 1) == 1;
    ::close(ready[0]);
    if (!started) {
        return false;
    }
    if (readyToSave) {
        std::this_thread::sleep_for(delay);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return readyToSave && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledSaves, EveryKillLeavesTheOldOrTheNewFileWhole) {
    TempFolder folder;
    const auto file = folder.path() / "dustdeal.ini";
    WriteBytes(file, SavedFile(0));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From within the saver's first save to well into its loop.
    std::uniform_int_distribution<int> delayMicroseconds(200, 25000);

    long long lastVersion = 0;
    int rounds = 0;
    int roundsThatSaved = 0;
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (rounds < 400 && Clock::now() < end) {
        ++rounds;
        const std::chrono::microseconds delay(delayMicroseconds(random));
        ASSERT_TRUE(SaveUntilKilled(file, delay)) << "the saver failed in round " << rounds;

        const std::string bytes = ReadBytes(file);
        const auto version =
            ClaimedVersion(ProfileFile(file).ReadString(kSavedSection, kSavedKey, ""));
        ASSERT_TRUE(version.has_value()) << "round " << rounds << " left no readable version";
        ASSERT_GE(*version, lastVersion) << "round " << rounds << " went back to an older file";
        const std::string expected = SavedFile(*version);
        ASSERT_TRUE(bytes == expected)
            << "round " << rounds << " left version " << *version
            << " cut or mixed: " << bytes.size() << " bytes of " << expected.size();
        roundsThatSaved += *version > lastVersion ? 1 : 0;
        lastVersion = *version;
    }
    // Kills that all came before the first write would prove nothing.
    EXPECT_GT(roundsThatSaved, rounds / 4) << rounds << " rounds";
}

}  // namespace
}  // namespace dd::test
