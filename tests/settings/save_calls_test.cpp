// SPDX-License-Identifier: MIT
// The work one save does on the disk: the calls that flush and rename, counted by wrapping
// them at link time.
#include "recording_board.h"
#include "settings_store.h"
#include "table.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <unistd.h>

namespace {

int fsyncCalls = 0;
int renameCalls = 0;

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);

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
}

namespace dd {
namespace {

class QuietHost : public SettingsHost {
public:
    void ApplySeating(const GameSettings&) override {}
    void reportError(const std::string& message) override { ADD_FAILURE() << message; }
};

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

TEST(SaveCalls, TheFirstStartAndEachExitReplaceTheFileOnceWithTwoFlushes) {
    test::TempFolder folder;
    test::RecordingBoard board;
    GameSettings settings;
    Table table{board, settings, [] { return 7u; }};
    QuietHost host;
    std::unique_ptr<SettingsStore> store;

    const Calls firstStart = count([&] {
        store = std::make_unique<SettingsStore>(folder.path() / "dustdeal.ini", settings, table,
                                                host, kTexts);
    });
    EXPECT_EQ(firstStart.renames, 1);
    EXPECT_LE(firstStart.fsyncs, 2);

    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        table.SetPurse(seat, {seat * 100, -seat});
    }
    const Calls exit = count([&] { store->SaveSettings(); });
    EXPECT_EQ(exit.renames, 1);
    EXPECT_LE(exit.fsyncs, 2);
    EXPECT_GE(exit.fsyncs, 1) << "a save that flushes nothing may be lost in a crash";
}

}  // namespace
}  // namespace dd
