// SPDX-License-Identifier: MIT
// Loads the table's settings and purses from dustdeal.ini and saves them back.
#include "settings_store.h"

#include "save_outlook.h"
#include "settings_keys.h"
#include "table.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dd {

namespace {

namespace keys = settings_keys;

// An integer whose value outside the key's range takes the key's default.
long long readBounded(const ProfileDocument& file, std::string_view section,
                      const keys::SettingKey& key) {
    const long long value = readProfileInteger(file, section, key.name, key.fallback);
    return keys::isValid(key, value) ? value : key.fallback;
}

void writeNumber(ProfileWrites& writes, std::string_view section, const keys::SettingKey& key,
                 long long value) {
    if (key.type == keys::SettingType::Boolean) {
        writes.writeBool(section, key.name, value != 0);
    } else {
        writes.writeInteger(section, key.name, value);
    }
}

HouseRules readHouseRules(const ProfileDocument& file) {
    HouseRules rules;
    rules.catHopPayout = static_cast<CatHopPayout>(readBounded(file, keys::kHouse, keys::kCatHop));
    rules.limits = readProfileBool(file, keys::kHouse, keys::kLimits.name, rules.limits);
    rules.plainLimit = static_cast<std::int32_t>(readBounded(file, keys::kHouse, keys::kLimit));
    rules.noCredit = readProfileBool(file, keys::kHouse, keys::kNoCredit.name, rules.noCredit);
    return rules;
}

void writeHouseRules(ProfileWrites& writes, const HouseRules& rules) {
    writeNumber(writes, keys::kHouse, keys::kCatHop, static_cast<int>(rules.catHopPayout));
    writeNumber(writes, keys::kHouse, keys::kLimits, rules.limits);
    writeNumber(writes, keys::kHouse, keys::kLimit, rules.plainLimit);
    writeNumber(writes, keys::kHouse, keys::kNoCredit, rules.noCredit);
}

ViewSettings readViewSettings(const ProfileDocument& file) {
    return {static_cast<int>(readBounded(file, keys::kView, keys::kZoom))};
}

void readSeat(const ProfileDocument& file, Seat seat, bool& occupied, SeatPurse& purse) {
    const auto& section = keys::kSeatSections[seat];
    occupied = readProfileBool(file, section.name, keys::kDrunk.name, section.occupiedByDefault);
    purse.Checks = static_cast<std::int32_t>(readBounded(file, section.name, keys::kCheque));
    purse.Balance = static_cast<std::int32_t>(readBounded(file, section.name, keys::kEighty6));
}

// What loading starts from before the file is read: the record's own defaults (hints and
// labels on, seat 0 alone, Collect, 2) and the keys' default purses.
SavedTable defaultTable() {
    SavedTable saved;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        saved.settings.seatOccupied[seat] = keys::kSeatSections[seat].occupiedByDefault;
        saved.purses[seat] = {static_cast<std::int32_t>(keys::kCheque.fallback),
                              static_cast<std::int32_t>(keys::kEighty6.fallback)};
    }
    return saved;
}

// A file that seats nobody would leave a table with no stack and bets nobody settles.
void seatSomebody(GameSettings& settings) {
    if (std::find(settings.seatOccupied.begin(), settings.seatOccupied.end(), true) ==
        settings.seatOccupied.end()) {
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            settings.seatOccupied[seat] = keys::kSeatSections[seat].occupiedByDefault;
        }
    }
}

}  // namespace

SettingsStore::SettingsStore(const SettingsLocation& location, const Table& table,
                             ProductTexts texts)
    : profile_(location.file, location.fallback), table_(table), texts_(std::move(texts)) {}

LoadedSettings SettingsStore::load() {
    LoadedSettings loaded{defaultTable(), {}, {}};
    // Said once, now, rather than by a first-run write and again by every Exit.
    if (const auto nothingSaved = whyNothingCanBeSaved(profile_.path())) {
        loaded.problems.push_back(*nothingSaved);
        savesWillFail_ = true;
    }
    ProfileDocument file;
    try {
        file = profile_.read();
    } catch (const ProfileReadError& error) {
        unreadable_ = true;
        loaded.problems.push_back(error.what());
        return loaded;
    }
    std::string marker =
        readProfileString(file, keys::kNevada, keys::kFowl.name, keys::kFowl.fallbackText);
    if (marker == keys::kMarkerInitialised && !readInitialisedFile(file, loaded.table)) {
        marker = keys::kMarkerNew;
    }
    // Our own sections, read from any file: the design's sections never hold them.
    loaded.table.settings.houseRules = readHouseRules(file);
    loaded.view = readViewSettings(file);
    seatSomebody(loaded.table.settings);
    if (marker == keys::kMarkerNew && !savesWillFail_) {
        try {
            InitialiseSettingsFile(loaded.table.settings.gameCount);
        } catch (const ProfileWriteError& error) {
            loaded.problems.push_back(error.what());
        }
    }
    return loaded;
}

// Seats and purses are taken as read; the standard bet and the bet mode only when both are
// valid, the whole file counting as new otherwise.
bool SettingsStore::readInitialisedFile(const ProfileDocument& file, SavedTable& saved) {
    GameSettings& settings = saved.settings;
    settings.gameCount =
        static_cast<std::int16_t>(readBounded(file, keys::kNevada, keys::kFritter));
    const long long standardBet =
        readProfileInteger(file, keys::kNevada, keys::kFriend.name, keys::kFriend.fallback);
    const long long betMode =
        readProfileInteger(file, keys::kNevada, keys::kFirkin.name, keys::kFirkin.fallback);
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        const auto index = static_cast<std::size_t>(seat);
        readSeat(file, static_cast<Seat>(seat), settings.seatOccupied[index], saved.purses[index]);
    }
    if (!keys::isValid(keys::kFriend, standardBet) || !keys::isValid(keys::kFirkin, betMode)) {
        return false;
    }
    settings.standardBet = static_cast<std::int8_t>(standardBet);
    settings.betMode = static_cast<BetMode>(betMode);
    return true;
}

void SettingsStore::InitialiseSettingsFile(std::int16_t gameCount) {
    ProfileWrites writes;
    for (const auto& welcome : keys::kWelcomeKeys) {
        writes.writeString(welcome.key.section, welcome.key.name,
                           texts_[static_cast<std::size_t>(welcome.productText - 1)]);
    }
    writeNumber(writes, keys::kNevada, keys::kFirkin, keys::kFirstRunBetMode);
    writes.writeString(keys::kNevada, keys::kFowl.name, keys::kMarkerInitialised);
    writeNumber(writes, keys::kNevada, keys::kFriend, keys::kFirstRunStandardBet);
    writeNumber(writes, keys::kNevada, keys::kFritter, gameCount);
    // The window waits for the start: a copy saving the same file right now is reported at
    // once, and that copy's save initialises the file anyway. A new file holds nothing but these
    // first-run keys, so it is not flushed: should a crash take it back, missing or empty, the
    // next start is a first start again and writes the same. A file that was there is flushed.
    profile_.write(writes, ProfileFile::Existing::Update, FileLock::Wait::No,
                   Flush::NotForANewFile);
}

ProfileWrites SettingsStore::gatheredWrites() const {
    const GameSettings& settings = table_.settings();
    ProfileWrites writes;
    writeNumber(writes, keys::kNevada, keys::kFriend, settings.standardBet);
    writeNumber(writes, keys::kNevada, keys::kFirkin, static_cast<int>(settings.betMode));
    writeNumber(writes, keys::kNevada, keys::kFritter, settings.gameCount);
    // So that a file deleted or re-marked meanwhile still loads at the next start.
    writes.writeString(keys::kNevada, keys::kFowl.name, keys::kMarkerInitialised);
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        saveSeat(static_cast<Seat>(seat), writes);
    }
    writeHouseRules(writes, settings.houseRules);
    writeNumber(writes, keys::kView, keys::kZoom, view_().zoom);
    return writes;
}

void SettingsStore::SaveSettings() {
    // The values in play did not come from a file that could not be read: saving them over
    // it would lose what it holds. Once it is gone, nothing is lost.
    profile_.write(gatheredWrites(),
                   unreadable_ ? ProfileFile::Existing::Keep : ProfileFile::Existing::Update);
}

bool SettingsStore::saveWouldChangeFile() const {
    try {
        return gatheredWrites().wouldChange(profile_.read());
    } catch (const ProfileReadError&) {
        return true;
    }
}

void SettingsStore::saveSeat(Seat seat, ProfileWrites& writes) const {
    const auto& section = keys::kSeatSections[seat];
    // Checks still on the layout go home with their seat: the file keeps the seat's worth.
    const std::int32_t worth = table_.SeatWorth(seat);
    for (const keys::SettingKey* key : section.saveOrder) {
        const long long value = key == &keys::kDrunk    ? table_.settings().seatOccupied[seat]
                                : key == &keys::kCheque ? worth
                                                        : table_.purses()[seat].Balance;
        writeNumber(writes, section.name, *key, value);
    }
}

}  // namespace dd
