// SPDX-License-Identifier: MIT
// The program's string table: product texts, about lines, spot and seat names.

#include "string_table.h"

#include "translatable.h"

#include <algorithm>

namespace dd {
namespace {

// UTF-8 gives every byte after a character's first one the top bits 10, so the mask leaves 0x80
// for those bytes alone. For "é", stored as C3 A9, the mask gives C0 and then 80: the first byte
// starts the character and the second continues it.
bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The text points at a string literal, so an entry owns nothing. For a marked entry it is also the
// key of the catalogue lookup: reword it here and the catalogues no longer match until they are
// updated too.
struct StringEntry {
    int number;
    const char* text;
};

// Searched from the top by number, so the groups may stand in any order, but a number used twice
// would only ever give its first text. Entries 65 to 73 must stay without a gap, because
// loadProductTexts counts through them. Translatable only marks a text; the lookup happens at each
// read, which lets the table be constexpr and still follow the language.
constexpr StringEntry kStrings[] = {
    // Product texts; names, numbers and addresses that read the same in every language are
    // not offered to the translators.
    {65, "Dust Deal"},
    {66, "1.0"},
    {67, Translatable("StringTable", "Released 22 December 2026")},
    {68, "2026"},
    {69, Translatable("StringTable", "The Dust Deal Developers")},
    {70, "dealer@dustdeal.example.org"},
    {71, Translatable("StringTable", "P.O. Box 1859")},
    {72, Translatable("StringTable", "Dry Wash Junction, Nevada Territory")},
    {73, Translatable("StringTable", "The bank never sleeps, but it does blink.")},

    // About lines.
    {97, Translatable("StringTable", "The Dry Wash Boys present...")},
    {98, Translatable("StringTable", "AN EDUCATIONAL EXPOSITION")},
    {99, Translatable("StringTable", "DESIGNED TO")},
    {100, Translatable("StringTable", "INSTRUCT THE YOUTH")},
    {101, Translatable("StringTable", "TO AVOID")},
    {102, Translatable("StringTable", "ALL FORMS OF GAMBLING")},

    // Spot names.
    {44000, Translatable("StringTable", "Ace bet")},
    {44001, Translatable("StringTable", "Deuce bet")},
    {44002, Translatable("StringTable", "Trey bet")},
    {44003, Translatable("StringTable", "Four bet")},
    {44004, Translatable("StringTable", "Five bet")},
    {44005, Translatable("StringTable", "Six bet")},
    {44006, Translatable("StringTable", "Seven bet")},
    {44007, Translatable("StringTable", "Eight bet")},
    {44008, Translatable("StringTable", "Nine bet")},
    {44009, Translatable("StringTable", "Ten bet")},
    {44010, Translatable("StringTable", "Jack bet")},
    {44011, Translatable("StringTable", "Queen bet")},
    {44012, Translatable("StringTable", "King bet")},
    {44013, Translatable("StringTable", "High Card bet")},
    {44014, Translatable("StringTable", "Ace & Deuce bet")},
    {44015, Translatable("StringTable", "Deuce & Trey bet")},
    {44016, Translatable("StringTable", "Trey & Four bet")},
    {44017, Translatable("StringTable", "Four & Five bet")},
    {44018, Translatable("StringTable", "Five & Six bet")},
    {44019, Translatable("StringTable", "Six & Seven bet")},
    {44020, Translatable("StringTable", "Seven & Eight")},
    {44021, Translatable("StringTable", "Eight & Nine bet")},
    {44022, Translatable("StringTable", "Nine & Ten bet")},
    {44023, Translatable("StringTable", "Ten & Jack bet")},
    {44024, Translatable("StringTable", "Jack & Queen bet")},
    {44025, Translatable("StringTable", "Queen & King bet")},
    {44026, Translatable("StringTable", "Ace & King bet")},
    {44027, Translatable("StringTable", "Deuce & Queen bet")},
    {44028, Translatable("StringTable", "Trey & Jack bet")},
    {44029, Translatable("StringTable", "Four & Ten bet")},
    {44030, Translatable("StringTable", "Five & Nine bet")},
    {44031, Translatable("StringTable", "Six & Eight bet")},
    {44032, Translatable("StringTable", "Ace & trey")},
    {44033, Translatable("StringTable", "Deuce & four bet")},
    {44034, Translatable("StringTable", "Trey & five bet")},
    {44035, Translatable("StringTable", "Four & six bet")},
    {44036, Translatable("StringTable", "Five & seven bet")},
    {44037, Translatable("StringTable", "Seven & nine bet")},
    {44038, Translatable("StringTable", "Eight & ten bet")},
    {44039, Translatable("StringTable", "Nine & jack bet")},
    {44040, Translatable("StringTable", "Ten & queen bet")},
    {44041, Translatable("StringTable", "Jack & king bet")},
    {44042, Translatable("StringTable", "Ace & queen bet")},
    {44043, Translatable("StringTable", "Deuce & Jack bet")},
    {44044, Translatable("StringTable", "Trey & Ten bet")},
    {44045, Translatable("StringTable", "Four & Nine bet")},
    {44046, Translatable("StringTable", "Five & Eight bet")},
    {44047, Translatable("StringTable", "Deuce & King bet")},
    {44048, Translatable("StringTable", "Trey & Queen bet")},
    {44049, Translatable("StringTable", "Four & Jack bet")},
    {44050, Translatable("StringTable", "Five & Ten bet")},
    {44051, Translatable("StringTable", "Six & Nine bet")},
    {44052, Translatable("StringTable", "Even card bet")},
    {44053, Translatable("StringTable", "Odd card bet")},

    // Seat names.
    {55550, Translatable("StringTable", "Tin")},
    {55551, Translatable("StringTable", "Brass")},
    {55552, Translatable("StringTable", "Grape")},
    {55553, Translatable("StringTable", "Cherry")},
    {55554, Translatable("StringTable", "Sky")},
    {55555, Translatable("StringTable", "Lime")},
    {55556, Translatable("StringTable", "Ocean")},
};

// The entry of index 0 in ProductTexts. Adding the index gives the others: ReleaseDate is index 2,
// so entry 67, and Quip is index 8, so entry 73.
constexpr int kProductTextFirst = 65;

// The first count characters of UTF-8 text, never cutting one of them in two.
std::string firstCharacters(const std::string& text, std::size_t count) {
    // A byte offset that rests on a character boundary after each round. With "é1" and a count of
    // 1, the first step moves it to 1, the inner loop carries it over A9 to 2, and the cut keeps
    // both bytes of "é".
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        while (end < text.size() && isContinuationByte(text[end])) {
            ++end;
        }
    }
    // A text with fewer characters than count comes back whole, and a count of 0 gives an empty
    // text.
    return text.substr(0, end);
}
// Leaves room for 47 characters. They are counted as characters, not bytes, so a translation with
// accents may take more than 47 bytes.
constexpr int kProductTextBuffer = 48;

// Every read of the table ends here: find the entry, choose its language, then cut. The cut comes
// after the translation, so the limit applies to the text the player sees and not to the English
// one.
std::string loadEntry(int number, int bufferSize, bool translated) {
    const auto* entry = std::find_if(std::begin(kStrings), std::end(kStrings),
                                     [number](const StringEntry& e) { return e.number == number; });
    // A size of 1 has room for the terminating zero alone. Sizes of 0 and below must stop here as
    // well: 0 - 1 cast to std::size_t would become a huge count and return the whole text.
    if (entry == std::end(kStrings) || bufferSize <= 1) {
        return {};
    }
    // A buffer of n keeps n - 1 characters and the terminating zero, in every language.
    return firstCharacters(translated ? TranslateText("StringTable", entry->text) : entry->text,
                           static_cast<std::size_t>(bufferSize - 1));
}

// Shared by the two public loaders, which differ only in the flag. The loop runs to the size of
// ProductTexts, so a longer array needs further entries from 74 on, or its new places stay empty.
ProductTexts loadProductTexts(bool translated) {
    ProductTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] =
            loadEntry(kProductTextFirst + static_cast<int>(i), kProductTextBuffer, translated);
    }
    return texts;
}

}  // namespace

// Looks the text up afresh on each call, so a caller that keeps the result keeps the language of
// that moment.
std::string LoadString(int number, int bufferSize) {
    return loadEntry(number, bufferSize, true);
}

// The argument picks the file's own overload above; without it this function would call itself.
ProductTexts loadProductTexts() {
    return loadProductTexts(true);
}

// Passes the installed translator by, so the result is the same before, during and after a change
// of language.
ProductTexts loadEnglishProductTexts() {
    return loadProductTexts(false);
}

}  // namespace dd
