// SPDX-License-Identifier: MIT
// A profile (INI) file with the behaviour of the Windows profile services:
// case-insensitive sections and keys, every other line kept as it was, and
// every batch of writes on disk, in one atomic replacement, before it returns.
#pragma once

#include "file_lock.h"
#include "file_replacement.h"
#include "profile_document.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dd {

class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Message: "Unable to read " + the file's full path, in the player's language, and why when
// the file is there but is not one the program reads.
class ProfileReadError : public ProfileError {
public:
    enum class Reason { Unreadable, TooLarge, NotUtf16 };
    explicit ProfileReadError(const std::filesystem::path& file,
                              Reason reason = Reason::Unreadable);
};

// Message: "Unable to write to " + the file's full path, in the player's language, and why
// when the reason is one the player can act on.
class ProfileWriteError : public ProfileError {
public:
    enum class Reason { Failed, AnotherCopySaving, TooLarge };
    explicit ProfileWriteError(const std::filesystem::path& file, Reason reason = Reason::Failed);
};

// Writes gathered in memory and applied together, in the order given.
class ProfileWrites {
public:
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, long long value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Throws std::invalid_argument for a name or value that a profile line cannot hold.
    void applyTo(ProfileDocument& document) const;
    // True when a write would give a key a value the document does not read as now: one that
    // is missing or holds another value.
    bool wouldChange(const ProfileDocument& document) const;

private:
    struct Write {
        std::string section;
        std::string key;
        std::string value;
    };
    std::vector<Write> writes_;
};

// The reading half of the profile services, on a document already read.
std::string readProfileString(const ProfileDocument& document, std::string_view section,
                              std::string_view key, std::string_view fallback);
// Decimal, or hexadecimal after "0x"/"0X"; empty or not a number gives fallback.
long long readProfileInteger(const ProfileDocument& document, std::string_view section,
                             std::string_view key, long long fallback);
bool readProfileBool(const ProfileDocument& document, std::string_view section,
                     std::string_view key, bool fallback);

class ProfileFile {
public:
    // A relative path is made absolute against the current folder now. While file does not
    // exist, fallback (when given) is read in its place, and the first write starts from it.
    explicit ProfileFile(std::filesystem::path file, std::filesystem::path fallback = {});

    const std::filesystem::path& path() const { return file_; }

    // The file as it is on disk now; empty when there is none. Read under a shared lock when
    // one can be had at once, never waiting for another copy's save: only a file rewritten
    // in place can be seen half-written, and a start that waits shows no window. Throws
    // ProfileReadError when it (or, while it is missing, the fallback) exists but cannot be
    // read, is not a regular file, is larger than kLargestSettingsFile or begins with a
    // UTF-16 byte-order mark without being UTF-16 text.
    ProfileDocument read() const;

    enum class Existing { Update, Keep };

    // Under an exclusive lock, reads the file again, applies every write to it and replaces
    // it once. Throws ProfileWriteError, leaving the file as it was, when any step fails:
    // among them a file that read() refuses, a lock file that is not a regular file, another
    // copy that keeps the lock, a result beyond kLargestSettingsFile, and with Keep any file
    // that exists: then only a missing file is created. A fallback that cannot be read is
    // not copied: the file then starts empty. With FileLock::Wait::No, a lock another copy
    // holds fails the write at once. With Flush::NotForANewFile a file that neither exists nor
    // starts from the fallback is created without waiting for the disk (file_replacement.h).
    void write(const ProfileWrites& writes, Existing existing = Existing::Update,
               FileLock::Wait wait = FileLock::Wait::WhileItChangesHands,
               Flush flush = Flush::Always);

private:
    // The bytes of the file under the lock, or of the fallback while the file is missing.
    struct Current;
    Current readCurrent() const;

    std::filesystem::path file_;
    std::filesystem::path fallback_;
};

}  // namespace dd
