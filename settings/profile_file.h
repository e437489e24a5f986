// SPDX-License-Identifier: MIT
// A profile (INI) file with the behaviour of the Windows profile services:
// case-insensitive sections and keys, every other line kept as it was, and
// every write on disk, atomically, before it returns.
#pragma once

#include "profile_document.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace dd {

// Message: "Unable to write to " + the file's full path.
class ProfileWriteError : public std::runtime_error {
public:
    explicit ProfileWriteError(const std::filesystem::path& file);
};

class ProfileFile {
public:
    // A relative path is made absolute against the current folder now.
    explicit ProfileFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // Decimal, or hexadecimal after "0x"/"0X"; empty or not a number gives fallback.
    long long ReadInteger(const std::string& section, const std::string& key,
                          long long fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

    // Each write throws ProfileWriteError and leaves the file as it was on failure.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, long long value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

private:
    // The file's bytes when last parsed: every operation reads the file
    // again, and parses it again only when its bytes differ, so a run of
    // reads parses a large file once and still sees every change on disk.
    struct ParsedFile {
        std::string bytes;
        ProfileDocument document;
    };

    // The file as it is on disk now (empty when missing); null when it exists
    // but cannot be read.
    const ProfileDocument* Current() const;
    void Write(const std::string& section, const std::string& key, const std::string& value);

    std::filesystem::path file_;
    mutable std::optional<ParsedFile> parsed_;
};

}  // namespace dd
