// SPDX-License-Identifier: MIT
// The program's string table: every text it shows, by number.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace dd {

// The text of entry `number` in the current language, cut to bufferSize - 1 characters as a
// read through a buffer of that size would; empty for an unknown number.
std::string LoadString(int number, int bufferSize);

// Product texts 1..9 (entries 65..73, read through 48 bytes), in this order.
enum class ProductText {
    Title,
    Version,
    ReleaseDate,
    Year,
    Owner,
    Email,
    PostalBox,
    PostalAddress,
    Quip,
};

// Indexed by ProductText: index 0 is text 1.
using ProductTexts = std::array<std::string, 9>;
ProductTexts loadProductTexts();
// As the settings file keeps them: written in English whatever the player's language.
ProductTexts loadEnglishProductTexts();

inline const std::string& textOf(const ProductTexts& texts, ProductText which) {
    return texts.at(static_cast<std::size_t>(which));
}

}  // namespace dd
