// SPDX-License-Identifier: MIT
// A profile (INI) file read and written with the Windows profile behaviour.
#include "profile_file.h"

#include "disk_file.h"
#include "file_lock.h"
#include "file_replacement.h"
#include "profile_number.h"
#include "translatable.h"

namespace dd {

namespace {

std::filesystem::path Absolute(std::filesystem::path file) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute;
}

// The document for the convenience reads: a file that cannot be read reads as empty.
ProfileDocument ReadOrEmpty(const ProfileFile& profile) {
    try {
        return profile.Read();
    } catch (const ProfileReadError&) {
        return {};
    }
}

constexpr char kContext[] = "ProfileFile";

// The message in the player's language, with the file's full path for %1.
std::string MessageFor(const char* english, const std::filesystem::path& file) {
    return FillTemplate(TranslateText(kContext, english), {file.string()});
}

}  // namespace

ProfileReadError::ProfileReadError(const std::filesystem::path& file)
    : ProfileError(MessageFor(Translatable("ProfileFile", "Unable to read %1"), file)) {}

ProfileWriteError::ProfileWriteError(const std::filesystem::path& file)
    : ProfileError(MessageFor(Translatable("ProfileFile", "Unable to write to %1"), file)) {}

void ProfileWrites::WriteString(std::string_view section, std::string_view key,
                                std::string_view value) {
    writes_.push_back({std::string(section), std::string(key), std::string(value)});
}

void ProfileWrites::WriteInteger(std::string_view section, std::string_view key, long long value) {
    WriteString(section, key, std::to_string(value));
}

void ProfileWrites::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void ProfileWrites::ApplyTo(ProfileDocument& document) const {
    for (const Write& write : writes_) {
        document.Set(write.section, write.key, write.value);
    }
}

std::string ReadProfileString(const ProfileDocument& document, std::string_view section,
                              std::string_view key, std::string_view fallback) {
    return std::string(document.Find(section, key).value_or(fallback));
}

long long ReadProfileInteger(const ProfileDocument& document, std::string_view section,
                             std::string_view key, long long fallback) {
    const auto value = document.Find(section, key);
    return value ? ParseProfileInteger(*value).value_or(fallback) : fallback;
}

bool ReadProfileBool(const ProfileDocument& document, std::string_view section,
                     std::string_view key, bool fallback) {
    return ReadProfileInteger(document, section, key, fallback ? 1 : 0) != 0;
}

struct ProfileFile::Current {
    DiskState state;  // of the file itself
    std::string bytes;
};

ProfileFile::ProfileFile(std::filesystem::path file, std::filesystem::path fallback)
    : file_(Absolute(std::move(file))),
      fallback_(fallback.empty() ? fallback : Absolute(std::move(fallback))) {}

ProfileFile::Current ProfileFile::ReadCurrent() const {
    DiskRead read = ReadWholeFile(file_);
    if (read.state == DiskState::Missing && !fallback_.empty()) {
        DiskRead old = ReadWholeFile(fallback_);
        if (old.state == DiskState::Present) {
            read.bytes = std::move(old.bytes);
        }
    }
    return {read.state, std::move(read.bytes)};
}

ProfileDocument ProfileFile::Read() const {
    // Only a file rewritten in place can be seen half-written; the lock waits for that.
    const FileLock lock(LockFileFor(file_), FileLock::Kind::Shared);
    const Current current = ReadCurrent();
    if (current.state == DiskState::Unreadable) {
        throw ProfileReadError(file_);
    }
    return ProfileDocument::Parse(current.bytes);
}

void ProfileFile::Write(const ProfileWrites& writes, Existing existing) {
    // Another copy of the program may have saved since this one read the file: its keys are
    // kept by editing the file as it is now, with no save in between.
    const FileLock lock(LockFileFor(file_), FileLock::Kind::Exclusive);
    if (lock.state() == FileLock::State::Busy) {
        throw ProfileWriteError(file_);
    }
    // A file that exists but cannot be read is never replaced: its contents would be lost.
    const Current current = ReadCurrent();
    if (current.state == DiskState::Unreadable ||
        (existing == Existing::Keep && current.state != DiskState::Missing)) {
        throw ProfileWriteError(file_);
    }
    ProfileDocument document = ProfileDocument::Parse(current.bytes);
    writes.ApplyTo(document);
    if (!ReplaceFileAtomically(file_, document.Serialize())) {
        throw ProfileWriteError(file_);
    }
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    return ReadProfileString(ReadOrEmpty(*this), section, key, fallback);
}

long long ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                   long long fallback) const {
    return ReadProfileInteger(ReadOrEmpty(*this), section, key, fallback);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadProfileBool(ReadOrEmpty(*this), section, key, fallback);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
    ProfileWrites writes;
    writes.WriteString(section, key, value);
    Write(writes);
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
    ProfileWrites writes;
    writes.WriteInteger(section, key, value);
    Write(writes);
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    ProfileWrites writes;
    writes.WriteBool(section, key, value);
    Write(writes);
}

}  // namespace dd
