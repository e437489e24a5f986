// SPDX-License-Identifier: MIT
// Where dustdeal.ini lives: beside the running executable, or in the user's configuration
// folder when the executable's folder cannot be written.
#include "settings_file_path.h"

#include "disk_file.h"
#include "settings_store.h"
#include "translatable.h"

#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "dustdeal.ini";
constexpr char kConfigSubfolder[] = "dustdeal";

// An environment variable that holds an absolute path, or an empty path.
fs::path absolutePathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

fs::path homeFolder() {
    fs::path home = absolutePathFrom("HOME");
    if (!home.empty()) {
        return home;
    }
    const passwd* user = ::getpwuid(::geteuid());
    return user != nullptr && user->pw_dir != nullptr ? fs::path(user->pw_dir) : fs::path();
}

// Creates the missing folders of path, private to the user as the XDG rules ask; an
// existing folder keeps its mode. Failures are left to the first write, which reports them.
void createPrivateFolders(const fs::path& path) {
    std::error_code error;
    if (path.empty() || fs::exists(path, error)) {
        return;
    }
    createPrivateFolders(path.parent_path());
    if (fs::create_directory(path, error)) {
        fs::permissions(path, fs::perms::owner_all, error);
    }
}

// The layout of an installed program: bin/dustdeal with share/dustdeal/ beside bin.
bool isInstalled(const fs::path& programFolder) {
    std::error_code error;
    return programFolder.filename() == "bin" &&
           fs::is_directory(programFolder.parent_path() / "share" / kConfigSubfolder, error);
}

}  // namespace

bool canWriteFolder(const fs::path& folder) {
    // The effective user decides, as it does for the save; a read-only file system fails too.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

fs::path userConfigFolder() {
    fs::path config = absolutePathFrom("XDG_CONFIG_HOME");
    if (!config.empty()) {
        return config;
    }
    const fs::path home = homeFolder();
    return home.empty() ? fs::path() : home / ".config";
}

SettingsLocation locateSettingsFile(const fs::path& programFolder, const fs::path& userConfigFolder,
                                    const std::function<bool(const fs::path&)>& canWrite) {
    const fs::path beside = programFolder / kFileName;
    if (userConfigFolder.empty() ||
        (!isInstalled(programFolder) && canWrite(replacementTarget(beside).parent_path()))) {
        return {beside};
    }
    const fs::path folder = userConfigFolder / kConfigSubfolder;
    createPrivateFolders(folder);
    return {folder / kFileName, beside};
}

SettingsLocation settingsFileLocation() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path config = userConfigFolder();
    if (!error) {
        return locateSettingsFile(program.parent_path(), config);
    }
    // Without /proc the executable's folder is unknown, and the current folder would hold
    // the wrong file: the user's configuration folder is the one safe place left.
    if (config.empty()) {
        throw fs::filesystem_error(
            TranslateText("SettingsFile", "Unable to find the program's folder or a home folder"),
            "/proc/self/exe", error);
    }
    return {locateSettingsFile({}, config, [](const fs::path&) { return false; }).file};
}

}  // namespace dd
