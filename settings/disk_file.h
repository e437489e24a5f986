// SPDX-License-Identifier: MIT
// Reading a whole file without ever blocking on something that is not a file.
#pragma once

#include <filesystem>
#include <string>

namespace dd {

enum class DiskState { Present, Missing, Unreadable };

struct DiskRead {
    DiskState state = DiskState::Missing;
    std::string bytes;  // the whole file when present
};

// Unreadable covers a file the user may not read, an I/O error, anything that is not a
// regular file (a folder, a FIFO, a device, a socket, or a link to one): those are never
// opened for reading, so a FIFO cannot hang the program; and a link that is not followed
// (followed_link.h). A dangling link is Missing.
DiskRead readWholeFile(const std::filesystem::path& file);

// The file that a save replaces: through symbolic links, the last target, which a save
// creates when it is missing.
std::filesystem::path replacementTarget(const std::filesystem::path& file);

}  // namespace dd
