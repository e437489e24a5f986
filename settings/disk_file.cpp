// SPDX-License-Identifier: MIT
// Reading a whole file, and replacing a file atomically and durably.
#include "disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>
#include <optional>

namespace dd {

namespace {

namespace fs = std::filesystem;

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now, so that a failed close can be seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads straight into the string; the size is a hint, the file may change.
std::optional<std::string> ReadAll(int fd, std::size_t expectedSize) {
    std::string bytes(expectedSize + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        }
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return false;
        }
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    return true;
}

// The mode a new file gets: the old file's, or what the umask allows.
mode_t ModeFor(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    // The program has one thread, so reading the umask this way is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

fs::path WriteTarget(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) {
        return file;
    }
    const fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

// A directory that cannot be synced (some file systems refuse) still has the
// rename; only a real I/O failure counts.
bool SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return true;
    }
    return ::fsync(fd.get()) == 0 || errno == EINVAL || errno == EROFS;
}

bool WriteDurably(const std::string& temporary, int fd, mode_t mode, std::string_view bytes) {
    FileDescriptor owned(fd);
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = owned.Close();
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// A save killed between mkostemp and rename leaves its temporary behind. Those
// are removed after a later save; young ones may still belong to another running
// copy of the program, so they are left alone.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
    constexpr auto kStaleAge = std::chrono::minutes(10);
    constexpr std::size_t kSuffixLength = 6;  // the XXXXXX of mkostemp
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix) ||
            !entry.is_regular_file(error) || now - entry.last_write_time(error) < kStaleAge) {
            continue;
        }
        fs::remove(entry.path(), error);
    }
}

}  // namespace

DiskRead ReadWholeFile(const fs::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? DiskState::Missing : DiskState::Unreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {DiskState::Unreadable, {}};
    }
    auto bytes = ReadAll(fd.get(), static_cast<std::size_t>(info.st_size));
    if (!bytes) {
        return {DiskState::Unreadable, {}};
    }
    return {DiskState::Present, std::move(*bytes)};
}

bool ReplaceFileAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path target = WriteTarget(file);
    fs::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const std::string prefix = "." + target.filename().string() + ".";
    std::string temporary = (folder / (prefix + "XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 || !WriteDurably(temporary, fd, ModeFor(target), bytes)) {
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    RemoveStaleTemporaries(folder, prefix);
    return SyncFolder(folder);
}

}  // namespace dd
