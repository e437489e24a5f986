// SPDX-License-Identifier: MIT
// How the program decides where dustdeal.ini lives.
#pragma once

#include <filesystem>
#include <functional>

namespace dd {

// True when the program may create and rename files in the folder.
bool CanWriteFolder(const std::filesystem::path& folder);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config (the home folder from the user database when HOME is unset); empty when
// there is no home folder at all.
std::filesystem::path UserConfigFolder();

// dustdeal.ini beside the executable when a save can write there: the executable's folder,
// or the folder a symbolic link dustdeal.ini points into, is writable. Otherwise, as for
// an installed copy in a system folder, userConfigFolder/dustdeal/dustdeal.ini, whose
// folder is created (private to the user) so that the first save can succeed. Without a
// configuration folder it stays beside the executable and its saves report their failure.
std::filesystem::path LocateSettingsFile(
    const std::filesystem::path& programFolder, const std::filesystem::path& userConfigFolder,
    const std::function<bool(const std::filesystem::path&)>& canWrite = CanWriteFolder);

}  // namespace dd
