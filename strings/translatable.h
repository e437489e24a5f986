// SPDX-License-Identifier: MIT
// Texts of the plain C++ code in the player's language, without the plain code knowing Qt.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dd {

// Marks an English text for the catalogues without looking it up, for tables of texts: lupdate
// reads Translatable(context, text) as Qt's QT_TRANSLATE_NOOP. The English text is its own key.
constexpr const char* Translatable(const char* /*context*/, const char* text) {
    return text;
}

// The English text under context in the current language; lupdate reads TranslateText(context,
// text) as QCoreApplication::translate. The Qt side installs the translator; with none (or after
// setTextTranslator(nullptr)) every text stays English.
using TextTranslator = std::function<std::string(const char* context, const char* english)>;
void setTextTranslator(TextTranslator translator);
std::string TranslateText(const char* context, const char* english);

// A whole-sentence template with its markers %1 to %9 replaced by the arguments in one pass, as
// QString::arg does: "%1 player starts %2" with {"Tin", "100"} reads "Tin player starts 100". An
// argument's own text is never read for markers; a marker without an argument stays as written.
std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string> arguments);

}  // namespace dd
