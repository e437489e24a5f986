// SPDX-License-Identifier: MIT
// Whether a save of the settings file can succeed at all, asked at start-up so that the player
// hears it before an evening's play rather than at Exit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dd {

// The message, in the player's language, when no save of file can succeed: its folder does
// not exist and could not be created (a home folder that is a file, or none), the folder
// cannot be written and neither can the file in place, or something other than a regular
// file stands where its lock file belongs. Nullopt when a save may succeed, and for a link
// that is not followed, which reading the file reports.
std::optional<std::string> whyNothingCanBeSaved(const std::filesystem::path& file);

}  // namespace dd
