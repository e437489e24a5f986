// SPDX-License-Identifier: MIT
// The settings file the saver rewrites version after version, shared by the saver and its test.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace dd::test {

inline constexpr char kSavedSection[] = "Nevada";
inline constexpr char kSavedKey[] = "payload";

// Version n of the saved value: long enough that a write takes a while, a length that
// changes with n and every letter depending on n, so that a cut or a mix of versions shows.
inline std::string savedPayload(long long version) {
    std::string text = "v" + std::to_string(version) + ":";
    const long long length = 20000 + (version % 7) * 3000;
    for (long long i = 0; i < length; ++i) {
        text += static_cast<char>('a' + (version + i) % 26);
    }
    return text;
}

// The whole file after version n was saved over kSavedFileStart's version 0.
inline std::string savedFile(long long version) {
    return "; kept by every save\n[Anvil]\ncheque=55\n\n[Nevada]\nfowl=teal\npayload=" +
           savedPayload(version) + "\nfritter=3\n";
}

// The version a file's payload claims, read from its "v<n>:" prefix.
inline std::optional<long long> claimedVersion(std::string_view payload) {
    if (!payload.starts_with('v')) {
        return std::nullopt;
    }
    long long version = 0;
    const auto [end, error] =
        std::from_chars(payload.data() + 1, payload.data() + payload.size(), version);
    if (error != std::errc() || end == payload.data() + payload.size() || *end != ':') {
        return std::nullopt;
    }
    return version;
}

}  // namespace dd::test
