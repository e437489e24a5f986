// SPDX-License-Identifier: MIT
// Whether a save of the settings file can succeed at all.
#include "save_outlook.h"

#include "file_lock.h"
#include "followed_link.h"
#include "translatable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

// Looks for conditions that would make a save fail, without writing anything, and returns the
// message for the first one found. followLinks first gives the path a save would really reach;
// then the lock file, the target's folder and the right to write are examined in that order.
constexpr char kContext[] = "ProfileFile";

std::string messageFor(const char* english, const fs::path& file, const fs::path& culprit) {
    return fillTemplate(TranslateText(kContext, english), {file.string(), culprit.string()});
}

bool mayWrite(const fs::path& path) {
    // AT_EACCESS asks for the effective user, whose rights count when a file is opened; the
    // default would ask for the real one.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

std::optional<std::string> whyNothingCanBeSaved(const fs::path& file) {
    const FollowedPath followed = followLinks(file);
    if (!followed.followed) {
        return std::nullopt;
    }
    const fs::path lockFile = lockFileFor(file);
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the lock file's place is reported too. A
    // missing lock file is no obstacle.
    if (::lstat(lockFile.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return messageFor(Translatable("ProfileFile",
                                       "Unable to write to %1: %2 is not a regular "
                                       "file, so nothing will be saved"),
                          file, lockFile);
    }
    const fs::path folder = followed.target.parent_path();
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return messageFor(Translatable("ProfileFile",
                                       "Unable to write to %1: the folder %2 cannot "
                                       "be created, so nothing will be saved"),
                          file, folder);
    }
    // A file the user may write is saved in place where its folder is closed.
    const bool inPlace = ::lstat(followed.target.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                         mayWrite(followed.target);
    // Creating a file in a folder takes both write and search permission on it, so either one
    // missing counts as closed.
    if (!inPlace && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return messageFor(Translatable("ProfileFile",
                                       "Unable to write to %1: the folder %2 cannot "
                                       "be written, so nothing will be saved"),
                          file, folder);
    }
    return std::nullopt;
}

}  // namespace dd
