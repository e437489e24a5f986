// SPDX-License-Identifier: MIT
// Reading a whole file without ever blocking on something that is not a file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace dd {

// The largest settings file read: the program writes about a kilobyte, and the profile
// services of Windows stopped at 64 KiB, so this leaves room for any file a person keeps
// while a damaged or hostile one cannot stall the start or exhaust memory.
inline constexpr std::size_t kLargestSettingsFile = 1024 * 1024;

enum class DiskState { Present, Missing, Unreadable, TooLarge };

struct DiskRead {
    DiskState state = DiskState::Missing;
    std::string bytes;  // the whole file when present
};

// Unreadable covers a file the user may not read, an I/O error, anything that is not a
// regular file (a folder, a FIFO, a device, a socket, or a link to one): those are never
// opened for reading, so a FIFO cannot hang the program; and a link that is not followed
// (followed_link.h). A dangling link is Missing. A file beyond kLargestSettingsFile is
// TooLarge, and no more of it than that is ever read.
DiskRead readWholeFile(const std::filesystem::path& file);

// The file that a save replaces: through symbolic links, the last target, which a save
// creates when it is missing.
std::filesystem::path replacementTarget(const std::filesystem::path& file);

}  // namespace dd
