// SPDX-License-Identifier: MIT
// The work one save does on the disk: the calls that flush, rename and lock, counted by
// wrapping them at link time.
#include "file_lock.h"
#include "recording_board.h"
#include "settings_store.h"
#include "table.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int fsyncCalls = 0;
int renameCalls = 0;
int flockCalls = 0;

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
int __real_flock(int fd, int operation);

int __wrap_fsync(int fd) {
    ++fsyncCalls;
    return __real_fsync(fd);
}
int __wrap_fdatasync(int fd) {
    ++fsyncCalls;
    return __real_fdatasync(fd);
}
int __wrap_rename(const char* from, const char* to) {
    ++renameCalls;
    return __real_rename(from, to);
}
int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    ++renameCalls;
    return __real_renameat(fromFolder, from, toFolder, to);
}
int __wrap_flock(int fd, int operation) {
    ++flockCalls;
    return __real_flock(fd, operation);
}
}

namespace dd {
namespace {

const ProductTexts kTexts = {"Dust Deal", "1.0", "",        "1993", "owner",
                             "e-mail",    "box", "address", "quip"};

struct Calls {
    int fsyncs;
    int renames;
};

template <typename Action>
Calls count(Action action) {
    fsyncCalls = 0;
    renameCalls = 0;
    action();
    return {fsyncCalls, renameCalls};
}

// A new file holds only the first-run keys, which a crash may take back at no cost: the next
// start writes them again. A file that was there, or one made from the old place's file, holds
// the player's seats and purses, and so does every Exit's save: each of those is flushed.
TEST(SaveCalls, TheFirstStartAndEachExitReplaceTheFileOnceWithTwoFlushes) {
    test::TempFolder folder;
    test::RecordingBoard board;
    Table table{board, [] { return 7u; }};
    SettingsStore store(folder.path() / "dustdeal.ini", table, kTexts);

    const Calls firstStart = count([&] { EXPECT_TRUE(store.load().problems.empty()); });
    EXPECT_EQ(firstStart.renames, 1);
    EXPECT_EQ(firstStart.fsyncs, 0) << "a new file waited for the disk";
    EXPECT_NE(test::readBytes(folder.path() / "dustdeal.ini").find("fowl=teal"), std::string::npos);

    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        table.SetPurse(seat, {seat * 100, -seat});
    }
    const Calls exit = count([&] { store.SaveSettings(); });
    EXPECT_EQ(exit.renames, 1);
    EXPECT_LE(exit.fsyncs, 2);
    EXPECT_GE(exit.fsyncs, 1) << "a save that flushes nothing may be lost in a crash";
}

TEST(SaveCalls, AFirstRunWriteOverTheSeatsOfAFileOrOfTheOldPlaceIsFlushed) {
    struct Case {
        const char* name;
        bool inTheOldPlace;
    };
    for (const Case c :
         {Case{"a file never initialised", false}, Case{"the old place's file", true}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder.path() / "dustdeal.ini";
        const auto oldFile = folder.path() / "old.ini";
        test::writeBytes(c.inTheOldPlace ? oldFile : file, "[Anvil]\ncheque=321\n");
        test::RecordingBoard board;
        Table table{board, [] { return 7u; }};
        SettingsStore store(SettingsLocation(file, oldFile), table, kTexts);

        const Calls firstStart = count([&] { EXPECT_TRUE(store.load().problems.empty()); });
        EXPECT_EQ(firstStart.renames, 1);
        EXPECT_EQ(firstStart.fsyncs, 2);
        EXPECT_NE(test::readBytes(file).find("cheque=321"), std::string::npos);
    }
}

// A copy that holds the lock (stopped half-way through a save, say) must not keep the window
// from appearing: the start tries the lock once to read the file, which it reads all the same,
// and once more for a first-run write, which it then leaves to that copy.
TEST(SaveCalls, AStartTriesTheLockOnceForEachStepWhileAnotherCopyHoldsIt) {
    struct Case {
        const char* name;
        std::string contents;
        int locks;
        bool reported;
        int checks;  // a file never initialised is not read
    };
    const Case cases[] = {
        {"a saved file", "[Nevada]\nfowl=teal\nfriend=9\nfirkin=1\n[Anvil]\ncheque=321\n", 1, false,
         321},
        {"a new file", "[Anvil]\ncheque=321\n", 2, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder.path() / "dustdeal.ini";
        test::writeBytes(file, c.contents);
        // flock locks belong to an open file, so a second open in this process competes.
        const int held = ::open(lockFileFor(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(__real_flock(held, LOCK_EX), 0);

        test::RecordingBoard board;
        Table table{board, [] { return 7u; }};
        flockCalls = 0;
        SettingsStore store(file, table, kTexts);
        const LoadedSettings loaded = store.load();
        EXPECT_EQ(flockCalls, c.locks);
        EXPECT_EQ(loaded.table.purses[0].Checks, c.checks);
        EXPECT_EQ(loaded.problems,
                  c.reported ? std::vector<std::string>{"Unable to write to " + file.string() +
                                                        ": another copy of Dust Deal is saving "
                                                        "the same file"}
                             : std::vector<std::string>{});
        EXPECT_EQ(test::readBytes(file), c.contents);
        ::close(held);
    }
}

}  // namespace
}  // namespace dd
