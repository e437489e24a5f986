// SPDX-License-Identifier: MIT
// Texts of the plain C++ code in the player's language, without the plain code knowing Qt.
#pragma once

#include <functional>
#include <string>

namespace dd {

// Marks an English text for the catalogues: lupdate reads Translatable(context, text) as Qt's
// QT_TRANSLATE_NOOP, and the English text is its own key under context.
constexpr const char* Translatable(const char* /*context*/, const char* text) {
    return text;
}

// Looks an English text up in the current language. The Qt side installs one over its
// translators; with none (or after SetTextTranslator(nullptr)) every text stays English.
using TextTranslator = std::function<std::string(const char* context, const char* english)>;
void SetTextTranslator(TextTranslator translator);
std::string TranslateText(const char* context, const char* english);

}  // namespace dd
