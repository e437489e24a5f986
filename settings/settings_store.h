// SPDX-License-Identifier: MIT
// Keeps the table between runs: seating, purses, standard bet, bet mode and
// the games counter, in dustdeal.ini beside the executable.
#pragma once

#include "profile_file.h"
#include "settings_file_path.h"
#include "string_table.h"
#include "table.h"
#include "types.h"
#include "view_settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dd {

// What the file held, on the record's defaults where it held nothing valid, and what went
// wrong on the way, in order: a place where no save can succeed (then no first-run write is
// tried), a file that could not be read, a failed first-run write. The program goes on.
struct LoadedSettings {
    SavedTable table;
    ViewSettings view;
    std::vector<std::string> problems;
};

class SettingsStore {
public:
    // Saves what the table holds.
    SettingsStore(const SettingsLocation& location, const Table& table, ProductTexts texts);

    // Reads the file once, initialising it when it is new or invalid. Never throws: the
    // problems are part of the answer.
    LoadedSettings load();
    // Replaces the file once with every value written; throws ProfileWriteError and then
    // leaves the file as it was. A run that could not read the file never replaces it.
    void SaveSettings();
    // True when SaveSettings would write a value that the file does not hold now, or the file
    // cannot be read to tell.
    bool saveWouldChangeFile() const;

    // Where a save reads how the board is shown; without one it saves the view's defaults.
    void followView(std::function<ViewSettings()> view) { view_ = std::move(view); }

    const std::filesystem::path& path() const { return profile_.path(); }

private:
    void InitialiseSettingsFile(std::int16_t gameCount);
    // False when the standard bet or the bet mode in the file is not valid.
    static bool readInitialisedFile(const ProfileDocument& file, SavedTable& saved);
    // Every value SaveSettings writes, in its order.
    ProfileWrites gatheredWrites() const;
    void saveSeat(Seat seat, ProfileWrites& writes) const;

    ProfileFile profile_;
    bool unreadable_ = false;     // the file was there at start-up but could not be read
    bool savesWillFail_ = false;  // reported at start-up; no first-run write is tried
    const Table& table_;
    ProductTexts texts_;
    std::function<ViewSettings()> view_ = [] { return ViewSettings{}; };
};

}  // namespace dd
