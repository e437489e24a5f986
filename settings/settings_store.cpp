// SPDX-License-Identifier: MIT
// Loads the table's settings and purses from dustdeal.ini and saves them back.
#include "settings_store.h"

#include "settings_keys.h"
#include "table.h"

#include <array>
#include <cstdint>

namespace dd {

namespace {

namespace keys = settings_keys;

std::string Text(std::string_view text) {
    return std::string(text);
}

// An integer whose value outside the key's range takes the key's default.
long long ReadBounded(const ProfileFile& profile, std::string_view section,
                      const keys::SettingKey& key) {
    const long long value = profile.ReadInteger(Text(section), Text(key.name), key.fallback);
    return keys::IsValid(key, value) ? value : key.fallback;
}

void WriteNumber(ProfileFile& profile, std::string_view section, const keys::SettingKey& key,
                 long long value) {
    if (key.type == keys::SettingType::Boolean) {
        profile.WriteBool(Text(section), Text(key.name), value != 0);
    } else {
        profile.WriteInteger(Text(section), Text(key.name), value);
    }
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

SettingsStore::SettingsStore(std::filesystem::path file, GameSettings& settings, Table& table,
                             SettingsHost& host, ProductTexts texts)
    : profile_(std::move(file)),
      settings_(settings),
      table_(table),
      host_(host),
      texts_(std::move(texts)) {
    // The record's own defaults: hints and labels on, seat 0 alone, Collect, 2.
    settings_ = GameSettings{};
    try {
        LoadSettings();
    } catch (const ProfileWriteError& error) {
        host_.ReportError(error.what());
    }
    host_.ApplySeating(settings_);
}

void SettingsStore::LoadSettings() {
    WorkingValues working;
    std::string marker = profile_.ReadString(Text(keys::kNevada), Text(keys::kFowl.name),
                                             Text(keys::kFowl.fallbackText));
    if (marker == keys::kMarkerInitialised && !ReadInitialisedFile(working)) {
        marker = keys::kMarkerNew;
    }
    Apply(working);
    if (marker == keys::kMarkerNew) {
        InitialiseSettingsFile();
    }
}

bool SettingsStore::ReadInitialisedFile(WorkingValues& working) {
    working.gameCount =
        static_cast<std::int16_t>(ReadBounded(profile_, keys::kNevada, keys::kFritter));
    const long long standardBet =
        profile_.ReadInteger(Text(keys::kNevada), Text(keys::kFriend.name), keys::kFriend.fallback);
    const long long betMode =
        profile_.ReadInteger(Text(keys::kNevada), Text(keys::kFirkin.name), keys::kFirkin.fallback);
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        ReadSeat(static_cast<Seat>(seat), working);
    }
    if (!keys::IsValid(keys::kFriend, standardBet) || !keys::IsValid(keys::kFirkin, betMode)) {
        return false;
    }
    settings_.standardBet = static_cast<std::int8_t>(standardBet);
    settings_.betMode = static_cast<BetMode>(betMode);
    return true;
}

void SettingsStore::ReadSeat(Seat seat, WorkingValues& working) {
    const auto& section = keys::kSeatSections[seat];
    working.occupied[seat] =
        profile_.ReadBool(Text(section.name), Text(keys::kDrunk.name), section.occupiedByDefault);
    working.purses[seat].Checks =
        static_cast<std::int32_t>(ReadBounded(profile_, section.name, keys::kCheque));
    working.purses[seat].Balance =
        static_cast<std::int32_t>(ReadBounded(profile_, section.name, keys::kEighty6));
}

void SettingsStore::Apply(const WorkingValues& working) {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        settings_.seatOccupied[seat] = working.occupied[seat];
        table_.purses[seat] = working.purses[seat];
        table_.SetChecksLabel(seat, std::to_string(working.purses[seat].Checks));
    }
    settings_.gameCount = working.gameCount;
}

void SettingsStore::InitialiseSettingsFile() {
    for (const auto& welcome : keys::kWelcomeKeys) {
        profile_.WriteString(Text(welcome.key.section), Text(welcome.key.name),
                             texts_[welcome.productText - 1]);
    }
    WriteNumber(profile_, keys::kNevada, keys::kFirkin, keys::kFirstRunBetMode);
    profile_.WriteString(Text(keys::kNevada), Text(keys::kFowl.name),
                         Text(keys::kMarkerInitialised));
    WriteNumber(profile_, keys::kNevada, keys::kFriend, keys::kFirstRunStandardBet);
    WriteNumber(profile_, keys::kNevada, keys::kFritter, settings_.gameCount);
}

void SettingsStore::SaveSettings() {
    WriteNumber(profile_, keys::kNevada, keys::kFriend, settings_.standardBet);
    WriteNumber(profile_, keys::kNevada, keys::kFirkin, static_cast<int>(settings_.betMode));
    WriteNumber(profile_, keys::kNevada, keys::kFritter, settings_.gameCount);
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        SaveSeat(static_cast<Seat>(seat));
    }
}

void SettingsStore::SaveSeat(Seat seat) {
    const auto& section = keys::kSeatSections[seat];
    const SeatPurse& purse = table_.purses[seat];
    for (const keys::SettingKey* key : section.saveOrder) {
        const long long value = key == &keys::kDrunk    ? settings_.seatOccupied[seat]
                                : key == &keys::kCheque ? purse.Checks
                                                        : purse.Balance;
        WriteNumber(profile_, section.name, *key, value);
    }
}

}  // namespace dd
