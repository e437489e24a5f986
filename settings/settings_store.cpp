// SPDX-License-Identifier: MIT
// Loads the table's settings and purses from dustdeal.ini and saves them back.
#include "settings_store.h"

#include "save_prospect.h"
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

void readSeat(const ProfileDocument& file, Seat seat, bool& occupied, SeatPurse& purse) {
    const auto& section = keys::kSeatSections[seat];
    occupied = readProfileBool(file, section.name, keys::kDrunk.name, section.occupiedByDefault);
    purse.Checks = static_cast<std::int32_t>(readBounded(file, section.name, keys::kCheque));
    purse.Balance = static_cast<std::int32_t>(readBounded(file, section.name, keys::kEighty6));
}

}  // namespace

// What loading starts from before the file is read.
struct SettingsStore::WorkingValues {
    std::array<bool, kSeatCount> occupied{};
    std::array<SeatPurse, kSeatCount> purses{};
    std::int16_t gameCount = 1;

    WorkingValues() {
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            occupied[seat] = keys::kSeatSections[seat].occupiedByDefault;
            purses[seat] = {static_cast<std::int32_t>(keys::kCheque.fallback),
                            static_cast<std::int32_t>(keys::kEighty6.fallback)};
        }
    }
};

SettingsStore::SettingsStore(const SettingsLocation& location, GameSettings& settings, Table& table,
                             SettingsHost& host, ProductTexts texts)
    : profile_(location.file, location.fallback),
      settings_(settings),
      table_(table),
      host_(host),
      texts_(std::move(texts)) {
    // The record's own defaults: hints and labels on, seat 0 alone, Collect, 2.
    settings_ = GameSettings{};
    // Said once, now, rather than by a first-run write and again by every Exit.
    if (const auto nothingSaved = whyNothingCanBeSaved(profile_.path())) {
        host_.reportError(*nothingSaved);
        savesWillFail_ = true;
    }
    try {
        LoadSettings();
    } catch (const ProfileError& error) {
        host_.reportError(error.what());
    }
    host_.ApplySeating(settings_);
}

void SettingsStore::LoadSettings() {
    WorkingValues working;
    ProfileDocument file;
    try {
        file = profile_.read();
    } catch (const ProfileReadError&) {
        unreadable_ = true;
        apply(working);
        throw;
    }
    std::string marker =
        readProfileString(file, keys::kNevada, keys::kFowl.name, keys::kFowl.fallbackText);
    if (marker == keys::kMarkerInitialised && !readInitialisedFile(file, working)) {
        marker = keys::kMarkerNew;
    }
    apply(working);
    if (marker == keys::kMarkerNew && !savesWillFail_) {
        InitialiseSettingsFile();
    }
}

bool SettingsStore::readInitialisedFile(const ProfileDocument& file, WorkingValues& working) {
    working.gameCount = static_cast<std::int16_t>(readBounded(file, keys::kNevada, keys::kFritter));
    const long long standardBet =
        readProfileInteger(file, keys::kNevada, keys::kFriend.name, keys::kFriend.fallback);
    const long long betMode =
        readProfileInteger(file, keys::kNevada, keys::kFirkin.name, keys::kFirkin.fallback);
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        readSeat(file, static_cast<Seat>(seat), working.occupied[static_cast<std::size_t>(seat)],
                 working.purses[static_cast<std::size_t>(seat)]);
    }
    if (!keys::isValid(keys::kFriend, standardBet) || !keys::isValid(keys::kFirkin, betMode)) {
        return false;
    }
    settings_.standardBet = static_cast<std::int8_t>(standardBet);
    settings_.betMode = static_cast<BetMode>(betMode);
    return true;
}

void SettingsStore::apply(const WorkingValues& working) {
    // A file that seats nobody would leave a table with no stack and bets nobody settles.
    const bool anyoneSeated =
        std::find(working.occupied.begin(), working.occupied.end(), true) != working.occupied.end();
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        settings_.seatOccupied[seat] =
            anyoneSeated ? working.occupied[seat] : keys::kSeatSections[seat].occupiedByDefault;
        table_.SetPurse(seat, working.purses[seat]);
        table_.SetChecksLabel(seat, std::to_string(working.purses[seat].Checks));
    }
    settings_.gameCount = working.gameCount;
}

void SettingsStore::InitialiseSettingsFile() {
    ProfileWrites writes;
    for (const auto& welcome : keys::kWelcomeKeys) {
        writes.writeString(welcome.key.section, welcome.key.name,
                           texts_[static_cast<std::size_t>(welcome.productText - 1)]);
    }
    writeNumber(writes, keys::kNevada, keys::kFirkin, keys::kFirstRunBetMode);
    writes.writeString(keys::kNevada, keys::kFowl.name, keys::kMarkerInitialised);
    writeNumber(writes, keys::kNevada, keys::kFriend, keys::kFirstRunStandardBet);
    writeNumber(writes, keys::kNevada, keys::kFritter, settings_.gameCount);
    profile_.write(writes);
}

void SettingsStore::SaveSettings() {
    ProfileWrites writes;
    writeNumber(writes, keys::kNevada, keys::kFriend, settings_.standardBet);
    writeNumber(writes, keys::kNevada, keys::kFirkin, static_cast<int>(settings_.betMode));
    writeNumber(writes, keys::kNevada, keys::kFritter, settings_.gameCount);
    // So that a file deleted or re-marked meanwhile still loads at the next start.
    writes.writeString(keys::kNevada, keys::kFowl.name, keys::kMarkerInitialised);
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        saveSeat(static_cast<Seat>(seat), writes);
    }
    // The values in play did not come from a file that could not be read: saving them over
    // it would lose what it holds. Once it is gone, nothing is lost.
    profile_.write(writes,
                   unreadable_ ? ProfileFile::Existing::Keep : ProfileFile::Existing::Update);
}

void SettingsStore::saveSeat(Seat seat, ProfileWrites& writes) const {
    const auto& section = keys::kSeatSections[seat];
    // Checks still on the layout go home with their seat: the file keeps the seat's worth.
    const std::int32_t worth = table_.SeatWorth(seat);
    for (const keys::SettingKey* key : section.saveOrder) {
        const long long value = key == &keys::kDrunk    ? settings_.seatOccupied[seat]
                                : key == &keys::kCheque ? worth
                                                        : table_.purses()[seat].Balance;
        writeNumber(writes, section.name, *key, value);
    }
}

}  // namespace dd
