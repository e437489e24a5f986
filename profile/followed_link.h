// SPDX-License-Identifier: MIT
// Which file a settings path names once its symbolic links are followed, and whether they
// may be followed at all.
#pragma once

#include <filesystem>

namespace dd {

struct FollowedPath {
    // The last path of the chain: the file itself, or the target of its last link, which
    // need not exist (a dangling link names the file a save creates).
    std::filesystem::path target;
    // False for a link that another user placed in a folder others may write, as the
    // kernel's protected_symlinks rule would refuse it, and for a chain that loops: the
    // path is then neither read nor written.
    bool followed = true;
};

// Follows the links of the path's last component one by one; the folders above it are the
// kernel's to resolve.
FollowedPath followLinks(const std::filesystem::path& file);

}  // namespace dd
