// SPDX-License-Identifier: MIT
// Every section and key of dustdeal.ini with its type, default and the values
// the loader accepts. Nothing else in the program spells a key.
#pragma once

#include "game_settings.h"
#include "house_rules.h"
#include "table.h"
#include "types.h"
#include "view_settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace dd::settings_keys {

enum class SettingType { Text, Integer, Boolean };

struct SettingKey {
    std::string_view section;  // empty for the keys found in every seat section
    std::string_view name;
    SettingType type;
    long long fallback = 0;  // integer and boolean keys
    long long min = 0;       // values outside min..max are not valid on load
    long long max = 0;
    std::string_view fallbackText = {};  // text keys
};

inline constexpr long long kInt16Min = std::numeric_limits<std::int16_t>::min();
inline constexpr long long kInt16Max = std::numeric_limits<std::int16_t>::max();
inline constexpr long long kInt32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr long long kInt32Max = std::numeric_limits<std::int32_t>::max();

inline constexpr std::string_view kNevada = "Nevada";
inline constexpr std::string_view kWelcome = "Welcome";

// The values of fowl: "teal" once the file has been initialised.
inline constexpr std::string_view kMarkerInitialised = "teal";
inline constexpr std::string_view kMarkerNew = "chicken";

inline constexpr SettingKey kFowl{kNevada, "fowl", SettingType::Text, 0, 0, 0, kMarkerNew};
// The games counter.
inline constexpr SettingKey kFritter{kNevada, "fritter", SettingType::Integer,
                                     -17,     kInt16Min, kInt16Max};
// The standard bet.
inline constexpr SettingKey kFriend{kNevada, "friend",        SettingType::Integer,
                                    -17,     kMinStandardBet, kMaxStandardBet};
// The bet mode.
inline constexpr SettingKey kFirkin{kNevada, "firkin", SettingType::Integer, -17, 0, 2};

// What the first-run write puts into friend and firkin.
inline constexpr long long kFirstRunStandardBet = 2;
inline constexpr long long kFirstRunBetMode = 0;

// The seat is occupied; the default is the seat section's own.
inline constexpr SettingKey kDrunk{{}, "drunk", SettingType::Boolean, 0, 0, 1};
// The seat's checks in hand and its running balance default to a fresh purse.
inline constexpr SettingKey kCheque{{},          "cheque",  SettingType::Integer,
                                    kFreshStack, kInt32Min, kInt32Max};
inline constexpr SettingKey kEighty6{{},           "eighty6", SettingType::Integer,
                                     -kFreshStack, kInt32Min, kInt32Max};

// The house rules, in a section of their own: a file without it plays by the defaults.
inline constexpr std::string_view kHouse = "House";
// What a right call of a cat-hop pays: 0 two to one, 1 one to one.
inline constexpr SettingKey kCatHop{kHouse, "cathop", SettingType::Integer, 0, 0, 1};
// The plain and running limits are kept.
inline constexpr SettingKey kLimits{kHouse, "limits", SettingType::Boolean, 0, 0, 1};
// The plain limit on a spot; the running limit is four times it.
inline constexpr SettingKey kLimit{
    kHouse, "limit", SettingType::Integer, HouseRules{}.plainLimit, kMinPlainLimit, kMaxPlainLimit};
// No seat places more than its checks in hand.
inline constexpr SettingKey kNoCredit{kHouse, "nocredit", SettingType::Boolean, 0, 0, 1};

// How the board is shown, in a section of its own: a file without it shows the board at 1x.
inline constexpr std::string_view kView = "View";
inline constexpr SettingKey kZoom{kView,    "zoom",   SettingType::Integer,
                                  kMinZoom, kMinZoom, kMaxZoom};

struct SeatSection {
    std::string_view name;
    bool occupiedByDefault;
    std::array<const SettingKey*, 3> saveOrder;
};

// Indexed by seat.
inline constexpr std::array<SeatSection, kSeatCount> kSeatSections{{
    {"Anvil", true, {&kEighty6, &kDrunk, &kCheque}},
    {"Harness", false, {&kDrunk, &kEighty6, &kCheque}},
    {"Kettle", false, {&kDrunk, &kCheque, &kEighty6}},
    {"Lantern", false, {&kEighty6, &kDrunk, &kCheque}},
    {"Mesquite", false, {&kDrunk, &kCheque, &kEighty6}},
    {"Wagon", false, {&kDrunk, &kEighty6, &kCheque}},
    {"Ridge", false, {&kEighty6, &kDrunk, &kCheque}},
}};

// The Welcome keys in the order written, each with the product text (1..9) it holds.
struct WelcomeKey {
    SettingKey key;
    int productText;
};

inline constexpr std::array<WelcomeKey, 8> kWelcomeKeys{{
    {{kWelcome, "title", SettingType::Text}, 1},
    {{kWelcome, "version", SettingType::Text}, 2},
    {{kWelcome, "copyright", SettingType::Text}, 4},
    {{kWelcome, "owner", SettingType::Text}, 5},
    {{kWelcome, "email", SettingType::Text}, 6},
    {{kWelcome, "box", SettingType::Text}, 7},
    {{kWelcome, "address", SettingType::Text}, 8},
    {{kWelcome, "quote", SettingType::Text}, 9},
}};

// Every key a save writes: those without a section in each seat's section. The fuzzer tells a
// save's own keys from the file's others by it.
inline constexpr std::array<const SettingKey*, 12> kSavedKeys{
    &kFriend,  &kFirkin, &kFritter, &kFowl,  &kDrunk,    &kCheque,
    &kEighty6, &kCatHop, &kLimits,  &kLimit, &kNoCredit, &kZoom,
};

constexpr bool isValid(const SettingKey& key, long long value) {
    return value >= key.min && value <= key.max;
}

}  // namespace dd::settings_keys
