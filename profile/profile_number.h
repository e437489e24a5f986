// SPDX-License-Identifier: MIT
// Reads an integer the way the profile file stores one.
#pragma once

#include <optional>
#include <string_view>

namespace dd {

// The whole text must be the number: an optional sign and decimal digits, or
// "0x"/"0X" and hexadecimal digits. Anything else (empty text, trailing junk,
// inner blanks, a value beyond 64 bits) is not a number.
std::optional<long long> parseProfileInteger(std::string_view text);

}  // namespace dd
