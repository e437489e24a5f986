// SPDX-License-Identifier: MIT
// Reading a whole file, and replacing a file atomically and durably.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dd {

enum class DiskState { Present, Missing, Unreadable };

struct DiskRead {
    DiskState state = DiskState::Missing;
    std::string bytes;  // the whole file when present
};

DiskRead ReadWholeFile(const std::filesystem::path& file);

// Writes `bytes` to a temporary file beside `file`, flushes it to the disk and
// renames it over `file` (through a symbolic link, over its target). False when
// a step failed: before the rename that leaves `file` as it was and removes the
// temporary file; a failed sync of the folder after the rename is reported too,
// because the change might not survive a crash.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace dd
