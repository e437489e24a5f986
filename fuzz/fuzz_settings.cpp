// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as dustdeal.ini, loaded, edited and saved; every write changes
// its own key alone.
#include "profile_document.h"
#include "profile_file.h"
#include "recording_board.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "table.h"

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

namespace {

namespace fs = std::filesystem;

class QuietHost : public dd::SettingsHost {
public:
    void ApplySeating(const dd::GameSettings&) override {}
    void reportError(const std::string&) override {}
};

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

void writeInput(const fs::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        std::abort();
    }
    std::fclose(out);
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

bool isSavedKey(std::string_view section, std::string_view key) {
    if (sameName(section, keys::kNevada)) {
        return sameName(key, keys::kFriend.name) || sameName(key, keys::kFirkin.name) ||
               sameName(key, keys::kFritter.name) || sameName(key, keys::kFowl.name);
    }
    const bool seat = std::any_of(keys::kSeatSections.begin(), keys::kSeatSections.end(),
                                  [&](const auto& s) { return sameName(section, s.name); });
    return seat && (sameName(key, keys::kDrunk.name) || sameName(key, keys::kCheque.name) ||
                    sameName(key, keys::kEighty6.name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Every byte comes back as it was, but for UTF-16, which comes back as UTF-8.
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    require(utf16 || dd::ProfileDocument::parse(bytes).serialize() == bytes);

    const fs::path file = privateFolderPath() / "dustdeal.ini";
    writeInput(file, bytes);
    dd::test::RecordingBoard board;
    dd::GameSettings settings;
    dd::Table table(board, settings, [] { return 1u; });
    QuietHost host;
    dd::SettingsStore store(file, settings, table, host, kTexts);
    require(settings.standardBet >= 1 && settings.standardBet <= 100);
    require(static_cast<int>(settings.betMode) <= 2);

    // A save writes its own keys alone.
    const std::vector<Value> beforeSave = valuesOf(dd::ProfileFile(file).read());
    store.SaveSettings();
    requireOnlyWrittenKeysChanged(beforeSave, dd::ProfileFile(file).read(), isSavedKey);

    writeOneKey(bytes);
    return 0;
}
