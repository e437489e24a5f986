// SPDX-License-Identifier: MIT
// A profile (INI) file read and written with the Windows profile behaviour.
#include "profile_file.h"

#include "disk_file.h"
#include "profile_number.h"

namespace dd {

namespace {

std::filesystem::path Absolute(std::filesystem::path file) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute;
}

}  // namespace

ProfileWriteError::ProfileWriteError(const std::filesystem::path& file)
    : std::runtime_error("Unable to write to " + file.string()) {}

ProfileFile::ProfileFile(std::filesystem::path file) : file_(Absolute(std::move(file))) {}

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
    const ProfileDocument* document = Current();
    const auto value = document ? document->Find(section, key) : std::nullopt;
    return value ? std::string(*value) : fallback;
}

long long ProfileFile::ReadInteger(const std::string& section, const std::string& key,
                                   long long fallback) const {
    const ProfileDocument* document = Current();
    const auto value = document ? document->Find(section, key) : std::nullopt;
    return value ? ParseProfileInteger(*value).value_or(fallback) : fallback;
}

bool ProfileFile::ReadBool(const std::string& section, const std::string& key,
                           bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void ProfileFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
    Write(section, key, value);
}

void ProfileFile::WriteInteger(const std::string& section, const std::string& key,
                               long long value) {
    Write(section, key, std::to_string(value));
}

void ProfileFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    Write(section, key, value ? "1" : "0");
}

const ProfileDocument* ProfileFile::Current() const {
    static const ProfileDocument kEmpty;
    DiskRead read = ReadWholeFile(file_);
    if (read.state != DiskState::Present) {
        parsed_.reset();
        return read.state == DiskState::Missing ? &kEmpty : nullptr;
    }
    if (!parsed_ || parsed_->bytes != read.bytes) {
        auto document = ProfileDocument::Parse(read.bytes);
        parsed_ = ParsedFile{std::move(read.bytes), std::move(document)};
    }
    return &parsed_->document;
}

void ProfileFile::Write(const std::string& section, const std::string& key,
                        const std::string& value) {
    // A file that exists but cannot be read is never replaced: its contents
    // would be lost.
    if (!Current()) {
        throw ProfileWriteError(file_);
    }
    ProfileDocument edited = parsed_ ? std::move(parsed_->document) : ProfileDocument{};
    parsed_.reset();
    edited.Set(section, key, value);
    std::string bytes = edited.Serialize();
    if (!ReplaceFileAtomically(file_, bytes)) {
        throw ProfileWriteError(file_);
    }
    parsed_ = ParsedFile{std::move(bytes), std::move(edited)};
}

}  // namespace dd
