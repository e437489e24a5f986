// SPDX-License-Identifier: MIT
// Reads an integer the way the profile file stores one.
#include "profile_number.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace dd {

namespace {

// Turns a whole text into a signed integer, or nothing. parseProfileInteger chooses the base and
// takes off one sign, and parseDigits converts the rest, refusing a second sign or leftover
// characters. Hexadecimal takes no sign: "-0x10" is read as decimal and fails at the 'x', as does
// a bare "0x".
bool isHexPrefix(std::string_view text) {
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::optional<long long> parseDigits(std::string_view text, int base) {
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    if (error != std::errc{} || stop != end ||
        magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        return std::nullopt;
    }
    return static_cast<long long>(magnitude);
}

}  // namespace

std::optional<long long> parseProfileInteger(std::string_view text) {
    if (isHexPrefix(text)) {
        return parseDigits(text.substr(2), 16);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto magnitude = parseDigits(text, 10);
    if (!magnitude) {
        return std::nullopt;
    }
    // Cannot overflow, because parseDigits accepts nothing above the largest long long;
    // "-9223372036854775808" is therefore refused as well.
    return negative ? -*magnitude : *magnitude;
}

}  // namespace dd
