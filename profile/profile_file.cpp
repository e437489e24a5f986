// SPDX-License-Identifier: MIT
// A profile (INI) file read and written with the Windows profile behaviour.
#include "profile_file.h"

#include "disk_file.h"
#include "file_replacement.h"
#include "profile_number.h"
#include "text_encoding.h"
#include "translatable.h"

#include <algorithm>
#include <optional>

namespace dd {

namespace {

// Turns the settings file into a ProfileDocument, and a batch of gathered writes into one
// replacement of that file. read and write both take a FileLock and then get the bytes from
// readCurrent, which turns to the fallback only while the file is missing. They part over a
// problem with those bytes: read throws for either source, while write refuses only when the file
// itself is at fault. Paths are made absolute once, at construction, so a later change of the
// current folder does not redirect a save; a path that cannot be made absolute is used as given.
std::filesystem::path absolutePath(std::filesystem::path file) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute;
}

// The same context as in the Translatable calls below, so the two have to change together.
constexpr char kContext[] = "ProfileFile";

// The message in the player's language, with the file's full path for %1.
std::string messageFor(const char* english, const std::filesystem::path& file) {
    return fillTemplate(TranslateText(kContext, english), {file.string()});
}

const char* readMessage(ProfileReadError::Reason reason) {
    switch (reason) {
        case ProfileReadError::Reason::TooLarge:
            return Translatable("ProfileFile", "Unable to read %1: the file is too large");
        case ProfileReadError::Reason::NotUtf16:
            return Translatable("ProfileFile",
                                "Unable to read %1: the file is not valid UTF-16 text");
        case ProfileReadError::Reason::Unreadable:
            break;
    }
    return Translatable("ProfileFile", "Unable to read %1");
}

const char* writeMessage(ProfileWriteError::Reason reason) {
    switch (reason) {
        case ProfileWriteError::Reason::AnotherCopySaving:
            return Translatable("ProfileFile",
                                "Unable to write to %1: another copy of Dust Deal is "
                                "saving the same file");
        case ProfileWriteError::Reason::TooLarge:
            return Translatable("ProfileFile",
                                "Unable to write to %1: the file would be too large");
        case ProfileWriteError::Reason::Failed:
            break;
    }
    return Translatable("ProfileFile", "Unable to write to %1");
}

// Why bytes read from a file cannot serve as the settings, if they cannot.
std::optional<ProfileReadError::Reason> problemWith(DiskState state, std::string_view bytes) {
    switch (state) {
        case DiskState::Unreadable:
            return ProfileReadError::Reason::Unreadable;
        case DiskState::TooLarge:
            return ProfileReadError::Reason::TooLarge;
        case DiskState::Present:
            // ProfileDocument::parse would keep such bytes as they are, so a broken UTF-16 file
            // has to be caught here, before parsing.
            if (hasUtf16ByteOrderMark(bytes) && !utf8FromUtf16(bytes)) {
                return ProfileReadError::Reason::NotUtf16;
            }
            break;
        case DiskState::Missing:
            break;
    }
    return std::nullopt;
}

}  // namespace

ProfileReadError::ProfileReadError(const std::filesystem::path& file, Reason reason)
    : ProfileError(messageFor(readMessage(reason), file)) {}

ProfileWriteError::ProfileWriteError(const std::filesystem::path& file, Reason reason)
    : ProfileError(messageFor(writeMessage(reason), file)) {}

void ProfileWrites::writeString(std::string_view section, std::string_view key,
                                std::string_view value) {
    // Copies, so the caller's text need not outlive the call; names and values are checked only in
    // applyTo.
    writes_.push_back({std::string(section), std::string(key), std::string(value)});
}

void ProfileWrites::writeInteger(std::string_view section, std::string_view key, long long value) {
    writeString(section, key, std::to_string(value));
}

void ProfileWrites::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void ProfileWrites::applyTo(ProfileDocument& document) const {
    for (const Write& write : writes_) {
        // A later write to the same key wins. When set throws, the writes before it stay in
        // document.
        document.set(write.section, write.key, write.value);
    }
}

bool ProfileWrites::wouldChange(const ProfileDocument& document) const {
    return std::any_of(writes_.begin(), writes_.end(), [&document](const Write& write) {
        // A missing key compares unequal to every text, so writing an empty value to it counts as
        // a change.
        return document.find(write.section, write.key) != std::string_view(write.value);
    });
}

std::string readProfileString(const ProfileDocument& document, std::string_view section,
                              std::string_view key, std::string_view fallback) {
    // The fallback is for a missing key only: a key with an empty value gives empty text.
    return std::string(document.find(section, key).value_or(fallback));
}

long long readProfileInteger(const ProfileDocument& document, std::string_view section,
                             std::string_view key, long long fallback) {
    const auto value = document.find(section, key);
    return value ? parseProfileInteger(*value).value_or(fallback) : fallback;
}

bool readProfileBool(const ProfileDocument& document, std::string_view section,
                     std::string_view key, bool fallback) {
    // Any non-zero number is true, so "2" and "-1" are; "yes" is not a number and gives fallback.
    return readProfileInteger(document, section, key, fallback ? 1 : 0) != 0;
}

struct ProfileFile::Current {
    DiskState state;               // of the file itself
    std::filesystem::path source;  // the file, or the fallback read while the file is missing
    std::optional<ProfileReadError::Reason> problem;  // of the source
    std::string bytes;                                // of the source
};

// An empty fallback stays empty, because readCurrent takes that as having none.
ProfileFile::ProfileFile(std::filesystem::path file, std::filesystem::path fallback)
    : file_(absolutePath(std::move(file))),
      fallback_(fallback.empty() ? fallback : absolutePath(std::move(fallback))) {}

ProfileFile::Current ProfileFile::readCurrent() const {
    DiskRead read = readWholeFile(file_);
    // Kept apart, because the fallback's result may overwrite read while write() must still know
    // that the file itself is missing.
    const DiskState state = read.state;
    std::filesystem::path source = file_;
    if (state == DiskState::Missing && !fallback_.empty()) {
        read = readWholeFile(fallback_);
        source = fallback_;
    }
    // Judged before the bytes are moved out in the return.
    const auto problem = problemWith(read.state, read.bytes);
    return {state, std::move(source), problem, std::move(read.bytes)};
}

ProfileDocument ProfileFile::read() const {
    // The lock's state is not looked at: the read goes on without the lock when another copy holds
    // it.
    const FileLock lock(lockFileFor(file_), FileLock::Kind::Shared, FileLock::Wait::No);
    const Current current = readCurrent();
    if (current.problem) {
        throw ProfileReadError(current.source, *current.problem);
    }
    return ProfileDocument::parse(current.bytes);
}

void ProfileFile::write(const ProfileWrites& writes, Existing existing, FileLock::Wait wait,
                        Flush flush) {
    // Another copy of the program may have saved since this one read the file: its keys are
    // kept by editing the file as it is now, with no save in between.
    const FileLock lock(lockFileFor(file_), FileLock::Kind::Exclusive, wait);
    if (lock.state() == FileLock::State::Busy) {
        throw ProfileWriteError(file_, ProfileWriteError::Reason::AnotherCopySaving);
    }
    if (lock.state() == FileLock::State::NotAFile) {
        throw ProfileWriteError(file_);
    }
    // A file that exists but cannot be read is never replaced: its contents would be lost.
    Current current = readCurrent();
    // Also true when the file is missing and there is no fallback: the document then starts empty.
    const bool fromFile = current.source == file_;
    // A problem with the fallback alone does not stop the save; Keep stops it for whatever stands
    // at the path, readable or not.
    if ((fromFile && current.problem) ||
        (existing == Existing::Keep && current.state != DiskState::Missing)) {
        throw ProfileWriteError(file_);
    }
    ProfileDocument document =
        ProfileDocument::parse(current.problem ? std::string() : std::move(current.bytes));
    // May throw std::invalid_argument; the file has not been touched by then.
    writes.applyTo(document);
    const std::string bytes = document.serialize();
    // Checked before the replacement, since reading refuses a file over this size and the settings
    // would be out of reach.
    if (bytes.size() > kLargestSettingsFile) {
        throw ProfileWriteError(file_, ProfileWriteError::Reason::TooLarge);
    }
    // What came from the fallback is the player's and is flushed like any file's contents.
    if (!replaceFileAtomically(file_, bytes, fromFile ? flush : Flush::Always)) {
        throw ProfileWriteError(file_);
    }
}

}  // namespace dd
