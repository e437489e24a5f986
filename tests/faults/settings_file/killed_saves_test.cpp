// SPDX-License-Identifier: MIT
// A save killed at any moment leaves the settings file as it was or as the save wrote it, whole.
#include "profile_file.h"
#include "profile_values.h"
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

// Starts the saver on file and kills it delay after it said its first save is done, so that
// the kill lands in a later save however slow the machine; false when it could not be started
// or ended on its own, which means it failed.
bool saveUntilKilled(const std::filesystem::path& file, std::chrono::microseconds delay) {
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
    const bool saved = started && ::read(ready[0], &said, 1) == 1;
    ::close(ready[0]);
    if (!started) {
        return false;
    }
    if (saved) {
        std::this_thread::sleep_for(delay);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return saved && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledSaves, EveryKillLeavesTheOldOrTheNewFileWhole) {
    TempFolder folder;
    const auto file = folder.path() / "dustdeal.ini";
    writeBytes(file, savedFile(0));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From within the saver's second save to well into its loop.
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);

    long long lastVersion = 0;
    for (int round = 1; round <= 150; ++round) {
        const std::chrono::microseconds delay(delayMicroseconds(random));
        ASSERT_TRUE(saveUntilKilled(file, delay)) << "the saver failed in round " << round;

        const std::string bytes = readBytes(file);
        const auto version =
            claimedVersion(test::ProfileValues(file).readString(kSavedSection, kSavedKey, ""));
        ASSERT_TRUE(version.has_value()) << "round " << round << " left no readable version";
        // Every round saved at least once before its kill.
        ASSERT_GT(*version, lastVersion)
            << "round " << round << " kept or went back to an older file";
        const std::string expected = savedFile(*version);
        ASSERT_TRUE(bytes == expected)
            << "round " << round << " left version " << *version
            << " cut or mixed: " << bytes.size() << " bytes of " << expected.size();
        lastVersion = *version;
    }
}

}  // namespace
}  // namespace dd::test
