// SPDX-License-Identifier: MIT
// Replacing a file's contents atomically and durably, and never a file the user protected.
#pragma once

#include <filesystem>
#include <string_view>

namespace dd {

// Writes `bytes` to a temporary file beside `file` (through symbolic links, beside the last
// target, which a dangling link thus creates), flushes it, renames it over the file and flushes the
// folder. The new file keeps the old one's mode and, where the user may set them, its owner and
// group. A file with more than one hard link is rewritten in place, so that every name sees the new
// contents, and so is a file the user may write in a folder the user may not.
//
// False, leaving the file as it was, when the file is not a regular file or a link that is
// not followed (followed_link.h), when the target's folder cannot be written, when the user may
// not write it or it has no write permission at all, or when a step fails; a failed flush of
// the folder after the rename counts too, because the change might not survive a crash.
//
// With Flush::NotForANewFile a file that does not exist yet is created without waiting for the
// disk: a crash may then leave it missing or empty, which the caller must be able to take as the
// file never written. A file that exists is flushed all the same.
enum class Flush { Always, NotForANewFile };
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                           Flush flush = Flush::Always);

}  // namespace dd
