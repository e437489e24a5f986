// SPDX-License-Identifier: MIT
// An advisory lock on a lock file beside the settings file, so that two copies of the
// program read and replace the file one after the other.
#pragma once

#include "file_descriptor.h"

#include <filesystem>

namespace dd {

// The lock file of a file: ".<name>.lock" beside it, even when it is a symbolic link.
std::filesystem::path lockFileFor(const std::filesystem::path& file);

class FileLock {
public:
    enum class Kind { Shared, Exclusive };
    enum class State {
        Held,
        // No lock can be had here (a folder that cannot hold the lock file, a file system
        // without locks): the caller goes on without one.
        Unavailable,
        // Another process kept the lock for several seconds without letting it go.
        Busy,
    };

    // Waits for the lock while it changes hands, and a few seconds at most for one holder
    // that keeps it; the lock is released with the object.
    FileLock(const std::filesystem::path& lockFile, Kind kind);

    State state() const { return state_; }

private:
    FileDescriptor fd_;
    State state_ = State::Unavailable;
};

}  // namespace dd
