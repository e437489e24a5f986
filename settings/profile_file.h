// SPDX-License-Identifier: MIT
// A profile (INI) file with the behaviour of the Windows profile services:
// case-insensitive sections and keys, every other line kept as it was, and
// every write on disk, atomically, before it returns.
#pragma once

#include <filesystem>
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
    std::filesystem::path file_;
};

}  // namespace dd
