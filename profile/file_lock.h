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
    enum class Wait { WhileItChangesHands, No };
    enum class State {
        Held,
        // No lock can be had here (a folder that cannot hold the lock file, a file system
        // without locks): the caller goes on without one.
        Unavailable,
        // Another process kept the lock for several seconds without letting it go, or held it
        // at all when the caller would not wait.
        Busy,
        // Something else than a regular file is where the lock file belongs (a FIFO, a folder,
        // a link): it is refused, as it would be in the settings file's place.
        NotAFile,
    };

    // Waits for the lock while it changes hands, and a few seconds at most for one holder
    // that keeps it, or not at all; the lock is released with the object.
    FileLock(const std::filesystem::path& lockFile, Kind kind,
             Wait wait = Wait::WhileItChangesHands);

    State state() const { return state_; }

private:
    FileDescriptor fd_;
    State state_ = State::Unavailable;
};

}  // namespace dd
