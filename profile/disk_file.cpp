// SPDX-License-Identifier: MIT
// Reading a whole file without ever blocking on something that is not a file.
#include "disk_file.h"

#include "file_descriptor.h"
#include "followed_link.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

// Reads straight into the string, one byte beyond the limit at most so that a file that
// grew past it since its size was seen is still caught; the size is a hint only.
DiskRead readAll(int fd, std::size_t expectedSize) {
    std::string bytes(std::min(expectedSize, kLargestSettingsFile) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kLargestSettingsFile) {
                return {DiskState::TooLarge, {}};
            }
            bytes.resize(std::min(bytes.size() * 2, kLargestSettingsFile + 1));
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            bytes.resize(filled);
            return {DiskState::Present, std::move(bytes)};
        }
        if (count < 0 && errno != EINTR) {
            return {DiskState::Unreadable, {}};
        }
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        }
    }
}

DiskState stateAfterFailure(int error) {
    return error == ENOENT || error == ENOTDIR ? DiskState::Missing : DiskState::Unreadable;
}

}  // namespace

DiskRead readWholeFile(const fs::path& file) {
    const FollowedPath followed = followLinks(file);
    if (!followed.followed) {
        return {DiskState::Unreadable, {}};
    }
    struct stat info {};
    if (::lstat(followed.target.c_str(), &info) != 0) {
        return {stateAfterFailure(errno), {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {DiskState::Unreadable, {}};
    }
    // Non-blocking and not through a link, in case something else took the file's place
    // since the look.
    FileDescriptor fd(
        ::open(followed.target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (!fd.valid()) {
        return {stateAfterFailure(errno), {}};
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {DiskState::Unreadable, {}};
    }
    if (static_cast<std::size_t>(info.st_size) > kLargestSettingsFile) {
        return {DiskState::TooLarge, {}};
    }
    return readAll(fd.get(), static_cast<std::size_t>(info.st_size));
}

fs::path replacementTarget(const fs::path& file) {
    return followLinks(file).target;
}

}  // namespace dd
