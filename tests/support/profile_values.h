// SPDX-License-Identifier: MIT
// A profile file read and written one value at a time, as tests lay a file out and read it back.
#pragma once

#include "profile_file.h"

#include <string>
#include <string_view>

namespace dd::test {

class ProfileValues : public ProfileFile {
public:
    using ProfileFile::ProfileFile;

    // Read from the file as it is now; a file that cannot be read gives the fallback.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
        return readProfileString(readOrEmpty(), section, key, fallback);
    }
    long long readInteger(std::string_view section, std::string_view key,
                          long long fallback) const {
        return readProfileInteger(readOrEmpty(), section, key, fallback);
    }
    bool readBool(std::string_view section, std::string_view key, bool fallback) const {
        return readProfileBool(readOrEmpty(), section, key, fallback);
    }

    // Each a batch of one.
    void writeString(std::string_view section, std::string_view key, std::string_view value) {
        ProfileWrites writes;
        writes.writeString(section, key, value);
        write(writes);
    }
    void writeInteger(std::string_view section, std::string_view key, long long value) {
        ProfileWrites writes;
        writes.writeInteger(section, key, value);
        write(writes);
    }
    void writeBool(std::string_view section, std::string_view key, bool value) {
        ProfileWrites writes;
        writes.writeBool(section, key, value);
        write(writes);
    }

private:
    ProfileDocument readOrEmpty() const {
        try {
            return read();
        } catch (const ProfileReadError&) {
            return {};
        }
    }
};

}  // namespace dd::test
