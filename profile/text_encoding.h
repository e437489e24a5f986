// SPDX-License-Identifier: MIT
// Profile files saved by Windows editors as "Unicode": UTF-16 behind a byte-order mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dd {

// True when bytes begin with a UTF-16 byte-order mark of either byte order.
bool hasUtf16ByteOrderMark(std::string_view bytes);

// The UTF-8 text of bytes that begin with a UTF-16 byte-order mark, without the mark;
// nullopt for any other bytes, and for bytes behind a mark that are not UTF-16 text: an odd
// number of bytes, an unpaired surrogate or a NUL character, which no editor writes.
std::optional<std::string> utf8FromUtf16(std::string_view bytes);

}  // namespace dd
