// SPDX-License-Identifier: MIT
// Two copies of the program saving at the same moments: every file seen on the way is one
// whole save, and no key of either copy is lost.
#include "concurrent_rounds.h"
#include "profile_document.h"
#include "settings_keys.h"
#include "store_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace dd::test {
namespace {

namespace keys = settings_keys;

// Must stay below 100000, or the purses of the two copies would overlap: copy 1 ends at 100300 and
// copy 2 begins at 200001.
constexpr int kRounds = 300;
constexpr int kCopies = 2;

// Returns the child's process id, or -1 when it could not be started. The caller has to reap the
// child.
pid_t startSaver(const std::filesystem::path& file, int copy) {
    const std::string saver = CONCURRENT_SAVER_PATH;
    // The argument array points into these strings, so they need to be named locals that live
    // until the spawn returns.
    const std::string path = file.string();
    const std::string copyText = std::to_string(copy);
    const std::string rounds = std::to_string(kRounds);
    char* arguments[] = {const_cast<char*>(saver.c_str()), const_cast<char*>(path.c_str()),
                         const_cast<char*>(copyText.c_str()), const_cast<char*>(rounds.c_str()),
                         nullptr};
    pid_t pid = 0;
    return ::posix_spawn(&pid, saver.c_str(), nullptr, nullptr, arguments, environ) == 0 ? pid : -1;
}

// What is wrong with a file that should hold one whole save; "" when nothing is.
std::string wholeSaveFault(const std::string& bytes) {
    const ProfileDocument file = ProfileDocument::parse(bytes);
    if (file.find(keys::kNevada, keys::kFowl.name) != keys::kMarkerInitialised) {
        return "no marker";
    }
    for (const auto* key : {&keys::kFriend, &keys::kFirkin, &keys::kFritter}) {
        if (!file.find(keys::kNevada, key->name)) {
            return "no Nevada key " + std::string(key->name);
        }
    }
    // The saver gives all seats of one save the same purse, so the first seat's cheque is the
    // measure for the rest.
    const auto firstCheque = file.find(keys::kSeatSections[0].name, keys::kCheque.name);
    for (const auto& seat : keys::kSeatSections) {
        for (const auto* key : seat.saveOrder) {
            if (!file.find(seat.name, key->name)) {
                return "no key " + std::string(key->name) + " in " + std::string(seat.name);
            }
        }
        // Copy 1 in round 7 writes cheque=100007 and eighty6=-100007 for each seat. A seat holding
        // 200007, or a pair that does not match, shows two saves mixed in one file.
        const auto cheque = file.find(seat.name, keys::kCheque.name);
        if (cheque != firstCheque ||
            file.find(seat.name, keys::kEighty6.name) != "-" + std::string(*cheque)) {
            return "seat " + std::string(seat.name) + " from another save";
        }
    }
    return {};
}

TEST(ConcurrentSaves, TwoCopiesExitingTogetherLeaveWholeFilesAndLoseNoKey) {
    TempFolder folder;
    const auto file = folder.path() / "dustdeal.ini";
    {
        // A whole file has to exist before the savers start, since the loop below judges its first
        // read like the later ones.
        StoreRun first(file);
        first.store->SaveSettings();
    }
    ASSERT_EQ(wholeSaveFault(readBytes(file)), "");

    std::array<pid_t, kCopies> savers{};
    for (int copy = 0; copy < kCopies; ++copy) {
        // Copies count from 1, matching the sections Copy1 and Copy2 that are searched at the end.
        savers[static_cast<std::size_t>(copy)] = startSaver(file, copy + 1);
        ASSERT_GT(savers[static_cast<std::size_t>(copy)], 0);
    }
    int reads = 0;
    std::string firstFault;
    int running = kCopies;
    std::array<int, kCopies> statuses{};
    while (running > 0) {
        // Reads without a pause or a lock while the savers run, to catch the file at as many
        // moments as possible.
        const std::string fault = wholeSaveFault(readBytes(file));
        ++reads;
        // Keeps just the first fault and reads on, so that both children are still reaped before
        // the test reports it.
        if (firstFault.empty() && !fault.empty()) {
            firstFault = "read " + std::to_string(reads) + ": " + fault;
        }
        for (std::size_t i = 0; i < savers.size(); ++i) {
            // WNOHANG returns 0 while the child runs, so the reading goes on. A reaped entry
            // becomes 0 and is skipped, because waitpid with 0 would wait for a child of the whole
            // process group.
            if (savers[i] > 0 && ::waitpid(savers[i], &statuses[i], WNOHANG) == savers[i]) {
                savers[i] = 0;
                --running;
            }
        }
    }
    for (const int status : statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver failed";
    }
    EXPECT_EQ(firstFault, "") << reads << " reads while saving";

    const std::string saved = readBytes(file);
    EXPECT_EQ(wholeSaveFault(saved), "");
    const ProfileDocument last = ProfileDocument::parse(saved);
    for (int copy = 1; copy <= kCopies; ++copy) {
        int lost = 0;
        for (int round = 1; round <= kRounds; ++round) {
            // Each copy keeps rewriting a file that the other changes too. A save built on stale
            // contents would drop the other copy's latest key, which shows here as a lost round.
            lost += last.find(copySection(copy), roundKey(round)) ? 0 : 1;
        }
        EXPECT_EQ(lost, 0) << "copy " << copy << " lost keys of " << kRounds;
    }
}

}  // namespace
}  // namespace dd::test
