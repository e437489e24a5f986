// SPDX-License-Identifier: MIT
// Keeps the table between runs: seating, purses, standard bet, bet mode and
// the games counter, in dustdeal.ini beside the executable.
#pragma once

#include "game_settings.h"
#include "profile_file.h"
#include "settings_file_path.h"
#include "string_table.h"
#include "types.h"

#include <filesystem>
#include <string>

namespace dd {

class Table;

// What the store needs of the board window.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    virtual void ApplySeating(const GameSettings& settings) = 0;
    // A file that could not be read or a failed write during start-up; the program goes on.
    virtual void reportError(const std::string& message) = 0;
};

// Where the running executable (/proc/self/exe) keeps dustdeal.ini: beside itself or in
// the user's configuration folder (settings_file_path.h).
SettingsLocation settingsFileLocation();

class SettingsStore {
public:
    // Sets the defaults, loads the file (initialising it when new or invalid)
    // and applies the seating; a file that cannot be read, a place where no save can
    // succeed (then no first-run write is tried) or a failed first-run write goes to
    // reportError.
    SettingsStore(const SettingsLocation& location, GameSettings& settings, Table& table,
                  SettingsHost& host, ProductTexts texts);

    // Reads the file once. Never throws on bad content; a file that cannot be read
    // throws ProfileReadError after the defaults are in place, and a failed first-run
    // write throws ProfileWriteError after every value has been loaded.
    void LoadSettings();
    // Replaces the file once with every value written; throws ProfileWriteError and then
    // leaves the file as it was. A run that could not read the file never replaces it.
    void SaveSettings();

    GameSettings& settings() { return settings_; }
    const std::filesystem::path& path() const { return profile_.path(); }

private:
    struct WorkingValues;

    void InitialiseSettingsFile();
    // False when the standard bet or the bet mode in the file is not valid.
    bool readInitialisedFile(const ProfileDocument& file, WorkingValues& working);
    void apply(const WorkingValues& working);
    void saveSeat(Seat seat, ProfileWrites& writes) const;

    ProfileFile profile_;
    bool unreadable_ = false;     // the file was there at start-up but could not be read
    bool savesWillFail_ = false;  // reported at start-up; no first-run write is tried
    GameSettings& settings_;
    Table& table_;
    SettingsHost& host_;
    ProductTexts texts_;
};

}  // namespace dd
