// SPDX-License-Identifier: MIT
// An advisory lock on a lock file beside the settings file.
#include "file_lock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

// A save holds the lock for milliseconds; one that holds it this long is stuck. Another copy
// that saves again and again takes the lock back within microseconds of letting it go, so a
// waiter that looks every few milliseconds can miss every gap: the wait is counted from the
// last time the lock changed hands, never in total.
constexpr auto kLongestHold = std::chrono::seconds(5);
constexpr auto kFirstPause = std::chrono::microseconds(200);
constexpr auto kLongestPause = std::chrono::milliseconds(20);

struct OpenedLockFile {
    FileDescriptor fd;
    bool notAFile = false;
};

// Read and write where possible (some network file systems lock only files open for
// writing); read-only where the file exists but the user may not write it. Never through a
// link, never a FIFO someone put there.
OpenedLockFile openLockFile(const fs::path& lockFile) {
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    FileDescriptor fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0666));
    if (!fd.valid()) {
        fd = FileDescriptor(::open(lockFile.c_str(), O_RDONLY | kFlags));
    }
    struct stat info {};
    if (!fd.valid()) {
        return {{}, ::lstat(lockFile.c_str(), &info) == 0 && !S_ISREG(info.st_mode)};
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {{}, true};
    }
    return {std::move(fd), false};
}

// Every holder stamps the lock file as it takes the lock, so that a waiter can tell a lock
// that changes hands from one that is stuck. A lock file the user may not stamp (someone
// else's) keeps its time, and its waiters count from their first look.
struct timespec lastTaken(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_mtim : timespec{};
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

fs::path lockFileFor(const fs::path& file) {
    // Beside the path the program chose, never beside a link's target: a link must not make
    // the program create files in a folder it was not given.
    return file.parent_path() / ("." + file.filename().string() + ".lock");
}

FileLock::FileLock(const fs::path& lockFile, Kind kind, Wait wait) {
    OpenedLockFile opened = openLockFile(lockFile);
    fd_ = std::move(opened.fd);
    if (!fd_.valid()) {
        state_ = opened.notAFile ? State::NotAFile : State::Unavailable;
        return;
    }
    const int operation = (kind == Kind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    auto giveUp = std::chrono::steady_clock::now() + kLongestHold;
    struct timespec taken = lastTaken(fd_.get());
    std::chrono::microseconds pause = kFirstPause;
    while (::flock(fd_.get(), operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;  // no locks on this file system
        }
        if (wait == Wait::No && errno == EWOULDBLOCK) {
            state_ = State::Busy;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (const struct timespec latest = lastTaken(fd_.get()); !sameTime(latest, taken)) {
            taken = latest;
            giveUp = now + kLongestHold;
        } else if (now >= giveUp) {
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, kLongestPause);
    }
    // Marks the hand-over for a copy waiting on the lock. On someone else's lock file this
    // fails, and the lock holds all the same.
    static_cast<void>(::futimens(fd_.get(), nullptr));
    state_ = State::Held;
}

}  // namespace dd
