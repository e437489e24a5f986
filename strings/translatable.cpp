// SPDX-License-Identifier: MIT
// Texts of the plain C++ code in the player's language, without the plain code knowing Qt.

#include "translatable.h"

#include <cstddef>
#include <utility>

namespace dd {
namespace {

// One translator for the whole program, shared by setTextTranslator and TranslateText. It is built
// on first use, so even a static initialiser elsewhere finds it ready, and it starts empty.
TextTranslator& installedTranslator() {
    static TextTranslator translator;
    return translator;
}

}  // namespace

void setTextTranslator(TextTranslator translator) {
    installedTranslator() = std::move(translator);
}

std::string TranslateText(const char* context, const char* english) {
    const TextTranslator& translator = installedTranslator();
    return translator ? translator(context, english) : std::string(english);
}

std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        const auto number = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0U;
        // With two arguments, "%3" gives number 2, which is not below 2, so the percent sign is
        // copied here and the digit in the next round. Only one digit counts: "%10" is the first
        // argument followed by "0".
        if (marker && number < arguments.size()) {
            text += *(arguments.begin() + number);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace dd
