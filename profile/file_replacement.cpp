// SPDX-License-Identifier: MIT
// Replacing a file's contents atomically and durably, and never a file the user protected.
#include "file_replacement.h"

#include "disk_file.h"
#include "file_descriptor.h"
#include "followed_link.h"
#include "save_temporary.h"

#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            offset += count;
        }
    }
    return true;
}

// The user protected the file, or may not write it: it is not replaced, even by root,
// whom permissions do not bind, when no one at all may write it.
bool mayReplace(const fs::path& file, const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// What the umask gives a new file.
mode_t newFileMode() {
    // The program has one thread, so reading the umask this way is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Owner and group first, since changing them clears the set-id bits of the mode. Where the
// user may not give the file away, the group alone may still be kept; file systems without
// owners or modes refuse both, and the contents matter more.
void copyOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Kept by the user and group of the one who saves.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // A file system without modes; the temporary file's own mode is private.
    }
}

// A folder that cannot be synced (some file systems refuse) still has the rename; only a
// real I/O failure counts.
bool syncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return true;
    }
    return ::fsync(fd.get()) == 0 || errno == EINVAL || errno == EROFS;
}

fs::path folderOf(const fs::path& target) {
    const fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

bool replaceByRename(const fs::path& target, const struct stat* old, std::string_view bytes,
                     bool flushed) {
    std::optional<SaveTemporary> temporary = createSaveTemporary(target);
    if (!temporary) {
        return false;
    }
    const int fd = temporary->fd.get();
    if (old != nullptr) {
        copyOwnerAndMode(fd, *old);
    } else if (::fchmod(fd, newFileMode()) != 0) {
        // A file system without modes.
    }
    const bool written = writeAll(fd, bytes, 0) && (!flushed || ::fsync(fd) == 0);
    if (!temporary->fd.close() || !written ||
        ::rename(temporary->path.c_str(), target.c_str()) != 0) {
        ::unlink(temporary->path.c_str());
        return false;
    }
    removeLeftoverTemporaries(target);
    return !flushed || syncFolder(folderOf(target));
}

// Every name of a file with several hard links must see the new contents, which only a
// write into the file itself gives. Room for the new contents is reserved first, so that a
// full disk fails before a byte changes; should a write fail later all the same, the old
// contents are written back.
bool rewriteInPlace(const fs::path& target, const struct stat& old, std::string_view bytes) {
    FileDescriptor fd(
        ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat now {};
    if (!fd.valid() || ::fstat(fd.get(), &now) != 0 || now.st_ino != old.st_ino ||
        now.st_dev != old.st_dev) {
        return false;
    }
    const DiskRead before = readWholeFile(target);
    if (before.state != DiskState::Present) {
        return false;
    }
    const auto newSize = static_cast<off_t>(bytes.size());
    const int reserved = ::posix_fallocate(fd.get(), 0, newSize);
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
        if (::ftruncate(fd.get(), now.st_size) != 0) {
            // The reserved room beyond the old end stays; the old contents are whole.
        }
        return false;
    }
    if (writeAll(fd.get(), bytes, 0) && ::ftruncate(fd.get(), newSize) == 0 &&
        ::fsync(fd.get()) == 0) {
        return fd.close();
    }
    if (writeAll(fd.get(), before.bytes, 0) &&
        ::ftruncate(fd.get(), static_cast<off_t>(before.bytes.size())) == 0) {
        ::fsync(fd.get());
    }
    return false;
}

}  // namespace

bool replaceFileAtomically(const fs::path& file, std::string_view bytes, Flush flush) {
    const FollowedPath followed = followLinks(file);
    if (!followed.followed) {
        return false;
    }
    const fs::path& target = followed.target;
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0) {
        return errno == ENOENT && replaceByRename(target, nullptr, bytes, flush == Flush::Always);
    }
    if (!mayReplace(target, old)) {
        return false;
    }
    // A file the user may write in a folder where no temporary file can be made is
    // written in place too, rather than not at all.
    const bool inPlace = old.st_nlink > 1 || ::faccessat(AT_FDCWD, folderOf(target).c_str(),
                                                         W_OK | X_OK, AT_EACCESS) != 0;
    return inPlace ? rewriteInPlace(target, old, bytes)
                   : replaceByRename(target, &old, bytes, true);
}

}  // namespace dd
