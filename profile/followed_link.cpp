// SPDX-License-Identifier: MIT
// Following a settings path's links the way the kernel protects shared folders.
#include "followed_link.h"

#include <sys/stat.h>
#include <unistd.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

// The kernel gives up after as many links as this in one path.
constexpr int kMostLinks = 40;

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A link is followed when the user made it, or when it lies in a folder that no one but
// its owner may write and the folder's owner made it: in /tmp or any folder open to all,
// another user's link could point the program's writes at any file the user may write.
bool mayFollow(const fs::path& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) {
        return true;
    }
    struct stat folder {};
    if (::stat(folderOf(link).c_str(), &folder) != 0) {
        return false;
    }
    const bool openToOthers = (folder.st_mode & S_IWOTH) != 0;
    return !openToOthers || folder.st_uid == linkInfo.st_uid;
}

}  // namespace

FollowedPath followLinks(const fs::path& file) {
    fs::path path = file;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {path, true};
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error || !mayFollow(path, info)) {
            return {path, false};
        }
        // Joined, not normalised: ".." after a linked folder is the kernel's to resolve.
        path = target.is_absolute() ? target : folderOf(path) / target;
    }
    return {path, false};
}

}  // namespace dd
