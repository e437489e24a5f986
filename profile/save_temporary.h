// SPDX-License-Identifier: MIT
// The temporary file a save writes before renaming it over the settings file, named so that
// no file of the player's can be taken for one.
#pragma once

#include "file_descriptor.h"

#include <filesystem>
#include <optional>

namespace dd {

struct SaveTemporary {
    FileDescriptor fd;
    std::filesystem::path path;
};

// A new, private file beside target: ".<name>.dustdeal-save.<host>.<pid>.<six random
// characters>", created exclusively. Nullopt when the folder cannot hold it.
std::optional<SaveTemporary> createSaveTemporary(const std::filesystem::path& target);

// Removes the temporaries of target that saves killed half-way left behind: only names of
// the form above, only regular files, and only those whose program, on this host, is no
// longer running, so that another copy's save in progress is never touched.
void removeLeftoverTemporaries(const std::filesystem::path& target);

}  // namespace dd
