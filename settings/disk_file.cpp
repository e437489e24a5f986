// SPDX-License-Identifier: MIT
// Reading a whole file without ever blocking on something that is not a file.
#include "disk_file.h"

#include "file_descriptor.h"
#include "followed_link.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

// Reads straight into the string; the size is a hint, the file may change.
std::optional<std::string> readAll(int fd, std::size_t expectedSize) {
    std::string bytes(expectedSize + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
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
    auto bytes = readAll(fd.get(), static_cast<std::size_t>(info.st_size));
    if (!bytes) {
        return {DiskState::Unreadable, {}};
    }
    return {DiskState::Present, std::move(*bytes)};
}

fs::path replacementTarget(const fs::path& file) {
    return followLinks(file).target;
}

}  // namespace dd
