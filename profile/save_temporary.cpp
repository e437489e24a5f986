// SPDX-License-Identifier: MIT
// Temporary files of a save: created exclusively, and cleaned up only when they are ours.
#include "save_temporary.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dd {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = ".dustdeal-save.";
constexpr std::size_t kRandomLength = 6;  // the XXXXXX of mkostemp

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The host's name with nothing but letters, digits and dashes, so that the dots of the
// temporary's name stay separators.
std::string hostTag() {
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0) {
        return "host";
    }
    std::string tag;
    for (const char c : std::string_view(name)) {
        tag += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
    }
    return tag.empty() ? "host" : tag;
}

std::string prefixFor(const fs::path& target) {
    return "." + target.filename().string() + std::string(kTag) + hostTag() + ".";
}

// The pid in "<pid>.<random>", the rest of a temporary's name after its prefix.
std::optional<pid_t> ownerOf(std::string_view rest) {
    if (rest.size() < kRandomLength + 2 || rest[rest.size() - kRandomLength - 1] != '.') {
        return std::nullopt;
    }
    const std::string_view digits = rest.substr(0, rest.size() - kRandomLength - 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc{} || end != digits.data() + digits.size() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

bool isRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::optional<SaveTemporary> createSaveTemporary(const fs::path& target) {
    std::string name = (folderOf(target) / (prefixFor(target) + std::to_string(::getpid()) + "." +
                                            std::string(kRandomLength, 'X')))
                           .string();
    // mkostemp opens with O_CREAT | O_EXCL and mode 0600.
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return std::nullopt;
    }
    return SaveTemporary{std::move(fd), fs::path(name)};
}

void removeLeftoverTemporaries(const fs::path& target) {
    const std::string prefix = prefixFor(target);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        const auto owner = ownerOf(std::string_view(name).substr(prefix.size()));
        if (owner && !isRunning(*owner) &&
            entry.symlink_status(error).type() == fs::file_type::regular) {
            fs::remove(entry.path(), error);
        }
    }
}

}  // namespace dd
