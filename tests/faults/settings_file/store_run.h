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

class RecordingHost : public SettingsHost {
public:
    std::vector<std::string> errors;
    int seatings = 0;

    void ApplySeating(const GameSettings&) override { ++seatings; }
    void reportError(const std::string& message) override { errors.push_back(message); }
};

inline const ProductTexts kStoreTexts = {"Dust Deal", "1.0", "",        "1993", "owner",
                                         "e-mail",    "box", "address", "quip"};

struct StoreRun {
    RecordingBoard board;
    GameSettings settings;
    Table table{board, settings, [] { return 7u; }};
    RecordingHost host;
    std::unique_ptr<SettingsStore> store;

    explicit StoreRun(const SettingsLocation& location)
        : store(std::make_unique<SettingsStore>(location, settings, table, host, kStoreTexts)) {}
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
