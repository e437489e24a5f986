// SPDX-License-Identifier: MIT
// How the program decides where dustdeal.ini lives.
#pragma once

#include <filesystem>
#include <functional>
#include <utility>

namespace dd {

// Where the settings are kept: the file read and written, and the file read instead while
// that one does not exist yet (empty when there is none).
struct SettingsLocation {
    SettingsLocation(std::filesystem::path settingsFile, std::filesystem::path oldFile = {})
        : file(std::move(settingsFile)), fallback(std::move(oldFile)) {}

    std::filesystem::path file;
    std::filesystem::path fallback;
};

// True when the program may create and rename files in the folder.
bool canWriteFolder(const std::filesystem::path& folder);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config (the home folder from the user database when HOME is unset); empty when
// there is no home folder at all.
std::filesystem::path userConfigFolder();

// An installed copy (the executable in a bin folder with ../share/dustdeal beside it) and a
// copy whose folder a save cannot write (the executable's, or the one a symbolic link
// dustdeal.ini points into) keep userConfigFolder/dustdeal/dustdeal.ini, whose folder is
// created (private to the user) so that the first save can succeed; until that file exists,
// the one beside the executable is read. Any other copy (a build tree, a portable folder)
// keeps dustdeal.ini beside the executable, and so does every copy without a configuration
// folder, whose saves then report their failure.
SettingsLocation locateSettingsFile(
    const std::filesystem::path& programFolder, const std::filesystem::path& userConfigFolder,
    const std::function<bool(const std::filesystem::path&)>& canWrite = canWriteFolder);

// Where the running executable (/proc/self/exe) keeps dustdeal.ini, by locateSettingsFile.
SettingsLocation settingsFileLocation();

}  // namespace dd
