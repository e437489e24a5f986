// SPDX-License-Identifier: MIT
// Texts of the plain C++ code in the player's language, without the plain code knowing Qt.

#include "translatable.h"

#include <utility>

namespace dd {
namespace {

TextTranslator& InstalledTranslator() {
    static TextTranslator translator;
    return translator;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) {
    InstalledTranslator() = std::move(translator);
}

std::string TranslateText(const char* context, const char* english) {
    const TextTranslator& translator = InstalledTranslator();
    return translator ? translator(context, english) : std::string(english);
}

}  // namespace dd
