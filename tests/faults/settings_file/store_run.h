// SPDX-License-Identifier: MIT
// One run of the settings store on a file, as the program makes it at start-up.
#pragma once

#include "recording_board.h"
#include "settings_store.h"
#include "table.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dd::test {

inline const ProductTexts kStoreTexts = {"Dust Deal", "1.0", "",        "1993", "owner",
                                         "e-mail",    "box", "address", "quip"};

struct StoreRun {
    RecordingBoard board;
    Table table{board, [] { return 7u; }};
    std::unique_ptr<SettingsStore> store;
    LoadedSettings loaded;

    // The store loads, and the table takes what it loaded.
    explicit StoreRun(const SettingsLocation& location)
        : store(std::make_unique<SettingsStore>(location, table, kStoreTexts)),
          loaded(store->load()) {
        table.RestoreSaved(loaded.table);
    }

    // What the start-up reported.
    const std::vector<std::string>& errors() const { return loaded.problems; }
};

inline std::string writeErrorFor(const std::filesystem::path& file) {
    return "Unable to write to " + file.string();
}

inline std::string readErrorFor(const std::filesystem::path& file) {
    return "Unable to read " + file.string();
}

// The message of the save's failure, or "" when it saved.
inline std::string saveFailure(SettingsStore& store) {
    try {
        store.SaveSettings();
    } catch (const ProfileWriteError& error) {
        return error.what();
    }
    return {};
}

}  // namespace dd::test
