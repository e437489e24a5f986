// SPDX-License-Identifier: MIT
// Profile files saved by Windows editors as "Unicode": UTF-16 behind a byte-order mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dd {

// The UTF-8 text of bytes that begin with a UTF-16 byte-order mark of either byte order,
// without the mark; nullopt for any other bytes. An unpaired surrogate or a last odd byte
// reads as U+FFFD.
std::optional<std::string> utf8FromUtf16(std::string_view bytes);

}  // namespace dd
