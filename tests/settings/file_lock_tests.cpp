// SPDX-License-Identifier: MIT
// The lock between two copies of the program: a save waits for another copy that keeps
// taking the lock, and gives up only on a copy that keeps it without letting it go.
#include "file_lock.h"
#include "profile_file.h"
#include "profile_values.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace dd::test {
namespace {

// Another copy of the program: a child that runs holder, which takes the lock and says so
// on the ready pipe; the child's exit releases whatever it still holds.
class LockHolder {
public:
    explicit LockHolder(const std::function<void(int ready, int release)>& holder) {
        int ready[2] = {-1, -1};
        int release[2] = {-1, -1};
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            holder(ready[1], release[0]);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char byte = 0;
        held_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    // Lets a child that waits for it go, then waits for the child.
    ~LockHolder() {
        ::close(release_);
        if (pid_ > 0) {
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

// In the child: says that it holds the lock, or ends without a word if it does not.
void sayHeld(int ready, const FileLock& lock) {
    const char byte = 1;
    if (lock.state() != FileLock::State::Held || ::write(ready, &byte, 1) != 1) {
        ::_exit(1);
    }
}

// Returns when the test closes its end of the pipe.
void awaitRelease(int release) {
    char byte = 0;
    while (::read(release, &byte, 1) > 0) {
    }
}

TEST(FileLock, WaitsForACopyThatKeepsTakingTheLockLongerThanAnyOneHoldMayLast) {
    TempFolder folder;
    const auto lockFile = lockFileFor(folder.path() / "dustdeal.ini");
    // The child passes a shared lock from hand to hand, so that it is never free for an
    // exclusive one: 7 seconds in all, beyond the 5 that one holder may keep it.
    LockHolder holder([&](int ready, int) {
        std::optional<FileLock> held(std::in_place, lockFile, FileLock::Kind::Shared);
        sayHeld(ready, *held);
        for (int handover = 0; handover < 28; ++handover) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            std::optional<FileLock> next(std::in_place, lockFile, FileLock::Kind::Shared);
            held.swap(next);
        }
    });
    ASSERT_TRUE(holder.held());

    const FileLock save(lockFile, FileLock::Kind::Exclusive);
    EXPECT_EQ(save.state(), FileLock::State::Held)
        << "the save gave up while the lock changed hands";
}

TEST(FileLock, ASaveGivesUpOnACopyThatKeepsTheLockAndLeavesTheFile) {
    TempFolder folder;
    const auto file = folder.path() / "dustdeal.ini";
    writeBytes(file, "[S]\nk=old\n");
    // Held until this test has seen the save fail.
    LockHolder holder([&](int ready, int release) {
        const FileLock stuck(lockFileFor(file), FileLock::Kind::Exclusive);
        sayHeld(ready, stuck);
        awaitRelease(release);
    });
    ASSERT_TRUE(holder.held());

    test::ProfileValues profile(file);
    try {
        profile.writeString("S", "k", "new");
        ADD_FAILURE() << "the save did not give up";
    } catch (const ProfileWriteError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + file.string() +
                                    ": another copy of Dust Deal is saving the same file");
    }
    EXPECT_EQ(readBytes(file), "[S]\nk=old\n");
}

}  // namespace
}  // namespace dd::test
