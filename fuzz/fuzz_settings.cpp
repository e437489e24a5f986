// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as dustdeal.ini, loaded, edited and saved; every write changes
// its own key alone. Some inputs become a file behind a UTF-16 byte-order mark or one of huge
// size: a file the load refuses is reported and never replaced.
#include "disk_file.h"
#include "profile_document.h"
#include "profile_file.h"
#include "recording_board.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "table.h"
#include "text_encoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const dd::ProductTexts kTexts = {"Dust Deal", "1.0", "",        "1993", "owner",
                                 "e-mail",    "box", "address", "quip"};

// A private folder, in memory where the system has one so that the writes'
// syncs stay cheap. Never destroyed, so that the exit handler can remove it.
const fs::path* privateFolder = nullptr;

void removePrivateFolder() {
    std::error_code ignored;
    fs::remove_all(*privateFolder, ignored);
}

const fs::path& privateFolderPath() {
    if (privateFolder == nullptr) {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "fuzz_settings-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        privateFolder = new fs::path(name);
        std::atexit(removePrivateFolder);
    }
    return *privateFolder;
}

// The file's bytes: the input itself, or behind a byte-order mark, or followed by NUL bytes up
// to a huge size (sparse, so the run stays fast), as the input's first byte chooses.
struct FileShape {
    std::string bytes;
    off_t size = -1;  // -1 for the bytes' own size
};

FileShape shapeOf(std::string_view input) {
    constexpr auto kLimit = static_cast<off_t>(dd::kLargestSettingsFile);
    const off_t hugeSizes[] = {kLimit, kLimit + 1, off_t{1} << 40};
    if (input.size() < 2) {
        return {std::string(input)};
    }
    const std::string rest(input.substr(2));
    switch (static_cast<unsigned char>(input[0]) % 16) {
        case 0:
            return {"\xFF\xFE" + rest};
        case 1:
            return {"\xFE\xFF" + rest};
        case 2:
            return {rest, hugeSizes[static_cast<unsigned char>(input[1]) % 3]};
        default:
            return {std::string(input)};
    }
}

void writeInput(const fs::path& file, const FileShape& shape) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr ||
        std::fwrite(shape.bytes.data(), 1, shape.bytes.size(), out) != shape.bytes.size()) {
        std::abort();
    }
    std::fclose(out);
    if (shape.size >= 0 && ::truncate(file.c_str(), shape.size) != 0) {
        std::abort();
    }
}

// Enough of a file to tell whether a save touched it, even when it is huge.
struct Fingerprint {
    std::uintmax_t size;
    std::string head;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprintOf(const fs::path& file) {
    std::string head(64 * 1024, '\0');
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        std::abort();
    }
    head.resize(std::fread(head.data(), 1, head.size(), in));
    std::fclose(in);
    return {fs::file_size(file), head};
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

namespace keys = dd::settings_keys;

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

struct Value {
    std::string section;
    std::string key;
    std::string value;
};

std::vector<Value> valuesOf(const dd::ProfileDocument& document) {
    std::vector<Value> values;
    for (const auto& entry : document.entries()) {
        values.push_back(
            {std::string(entry.section), std::string(entry.key), std::string(entry.value)});
    }
    return values;
}

// Every key of before but those that written names reads the same in after, and after has
// no key that before and the writes did not have.
template <typename Written>
void requireOnlyWrittenKeysChanged(const std::vector<Value>& before,
                                   const dd::ProfileDocument& after, Written written) {
    std::size_t kept = 0;
    for (const Value& old : before) {
        if (written(old.section, old.key)) {
            continue;
        }
        ++kept;
        require(after.find(old.section, old.key) == old.value);
    }
    std::size_t added = 0;
    for (const auto& entry : after.entries()) {
        added += written(entry.section, entry.key) ? 0 : 1;
    }
    require(added == kept);
}

// One write into the parsed input, at a key of the input, of the store or named by it.
void writeOneKey(std::string_view bytes) {
    const dd::ProfileDocument before = dd::ProfileDocument::parse(bytes);
    const std::vector<Value> values = valuesOf(before);
    std::vector<std::pair<std::string, std::string>> targets = {
        {"Nevada", "fowl"},
        {"anvil", "CHEQUE"},
        {"New section", "new key"},
        {std::string(bytes.substr(0, 6)),
         std::string(bytes.substr(std::min<std::size_t>(6, bytes.size()), 6))}};
    if (!values.empty()) {
        const auto& picked = values[bytes.size() % values.size()];
        targets.emplace_back(picked.section, picked.key);
    }
    for (const auto& target : targets) {
        const std::string& section = target.first;
        const std::string& key = target.second;
        dd::ProfileDocument after = before;
        try {
            after.set(section, key, "written value");
        } catch (const std::invalid_argument&) {
            require(after.serialize() == before.serialize());
            continue;
        }
        require(after.find(section, key) == "written value");
        requireOnlyWrittenKeysChanged(values, after, [&](std::string_view s, std::string_view k) {
            return sameName(s, section) && sameName(k, key);
        });
    }
}

// The store's own table of what a save writes, so that a key it learns to write is known here.
bool isSavedKey(std::string_view section, std::string_view key) {
    const bool seat = std::any_of(keys::kSeatSections.begin(), keys::kSeatSections.end(),
                                  [&](const auto& s) { return sameName(section, s.name); });
    return std::any_of(keys::kSavedKeys.begin(), keys::kSavedKeys.end(), [&](const auto* saved) {
        const bool inSection = saved->section.empty() ? seat : sameName(section, saved->section);
        return inSection && sameName(key, saved->name);
    });
}

// A file the load refused keeps every byte through a save, which must fail.
void requireRefusedFileKept(dd::SettingsStore& store, const fs::path& file) {
    const Fingerprint before = fingerprintOf(file);
    try {
        store.SaveSettings();
        std::abort();
    } catch (const dd::ProfileWriteError&) {
    }
    require(fingerprintOf(file) == before);
}

// A save writes its own keys alone, or fails, leaving the file, when the result would be
// larger than a settings file may be.
void requireSaveWritesItsKeysAlone(dd::SettingsStore& store, const fs::path& file) {
    const Fingerprint before = fingerprintOf(file);
    const std::vector<Value> beforeSave = valuesOf(dd::ProfileFile(file).read());
    try {
        store.SaveSettings();
    } catch (const dd::ProfileWriteError&) {
        require(before.size + 1024 > dd::kLargestSettingsFile);
        require(fingerprintOf(file) == before);
        return;
    }
    requireOnlyWrittenKeysChanged(beforeSave, dd::ProfileFile(file).read(), isSavedKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const FileShape shape = shapeOf(input);
    const std::string_view bytes = shape.bytes;
    // Every byte comes back as it was, but for UTF-16 text, which comes back as UTF-8.
    require(dd::utf8FromUtf16(bytes) || dd::ProfileDocument::parse(bytes).serialize() == bytes);

    const fs::path file = privateFolderPath() / "dustdeal.ini";
    writeInput(file, shape);
    dd::test::RecordingBoard board;
    dd::Table table(board, [] { return 1u; });
    dd::SettingsStore store(file, table, kTexts);
    const dd::LoadedSettings loaded = store.load();
    table.RestoreSaved(loaded.table);
    const dd::GameSettings& settings = table.settings();
    require(settings.standardBet >= 1 && settings.standardBet <= 100);
    require(static_cast<int>(settings.betMode) <= 2);

    const bool tooLarge = shape.size > static_cast<off_t>(dd::kLargestSettingsFile);
    // NUL bytes that pad a file behind a byte-order mark read as NUL characters: no text.
    const bool padded = shape.size > static_cast<off_t>(bytes.size());
    const bool damagedUtf16 =
        dd::hasUtf16ByteOrderMark(bytes) && (padded || !dd::utf8FromUtf16(bytes));
    const bool readRefused = std::ranges::any_of(loaded.problems, [](const std::string& problem) {
        return problem.starts_with("Unable to read");
    });
    require(readRefused == (tooLarge || damagedUtf16));
    if (readRefused) {
        requireRefusedFileKept(store, file);
    } else {
        requireSaveWritesItsKeysAlone(store, file);
    }

    writeOneKey(bytes);
    return 0;
}
