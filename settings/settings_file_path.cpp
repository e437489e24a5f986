// SPDX-License-Identifier: MIT
// Where dustdeal.ini lives: beside the running executable.
#include "settings_store.h"

namespace dd {

std::filesystem::path SettingsFilePath() {
    // Throws std::filesystem::filesystem_error when /proc is not mounted:
    // falling back to the current folder would read the wrong file.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dustdeal.ini";
}

}  // namespace dd
