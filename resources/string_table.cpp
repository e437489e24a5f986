// SPDX-License-Identifier: MIT
// The program's string table: product texts, about lines, spot and seat names.

#include "string_table.h"

#include <algorithm>
#include <string_view>

namespace dd {
namespace {

// Looks texts up by number in a table fixed at compile time. LoadString finds the entry and hands
// back a copy cut to the caller's buffer size; an unknown number gives an empty string, not an
// error. LoadProductTexts fills its array through LoadString, one number after another from
// kProductTextFirst. Nothing here changes at run time, so the calls may come in any order.
struct StringEntry {
    int number;
    std::string_view text;
};

// The search takes the first entry with a matching number, so a repeated number would hide the
// later row. The order of the rows is otherwise free.
constexpr StringEntry kStrings[] = {
    // Product texts.
    {65, "Dust Deal"},
    {66, "1.0"},
    {67, "Released 22 December 2026"},
    {68, "2026"},
    {69, "The Dust Deal Developers"},
    {70, "dealer@dustdeal.example.org"},
    {71, "P.O. Box 1859"},
    {72, "Dry Wash Junction, Nevada Territory"},
    {73, "The bank never sleeps, but it does blink."},

    // About lines.
    {97, "Dry Wash Software present..."},
    {98, "AN EDUCATIONAL EXPOSITION"},
    {99, "DESIGNED TO"},
    {100, "INSTRUCT THE YOUTH"},
    {101, "TO AVOID"},
    {102, "ALL FORMS OF GAMBLING"},

    // Spot names.
    {44000, "Ace bet"},
    {44001, "Deuce bet"},
    {44002, "Trey bet"},
    {44003, "Four bet"},
    {44004, "Five bet"},
    {44005, "Six bet"},
    {44006, "Seven bet"},
    {44007, "Eight bet"},
    {44008, "Nine bet"},
    {44009, "Ten bet"},
    {44010, "Jack bet"},
    {44011, "Queen bet"},
    {44012, "King bet"},
    {44013, "High Card bet"},
    {44014, "Ace & Deuce bet"},
    {44015, "Deuce & Trey bet"},
    {44016, "Trey & Four bet"},
    {44017, "Four & Five bet"},
    {44018, "Five & Six bet"},
    {44019, "Six & Seven bet"},
    {44020, "Seven & Eight"},
    {44021, "Eight & Nine bet"},
    {44022, "Nine & Ten bet"},
    {44023, "Ten & Jack bet"},
    {44024, "Jack & Queen bet"},
    {44025, "Queen & King bet"},
    {44026, "Ace & King bet"},
    {44027, "Deuce & Queen bet"},
    {44028, "Trey & Jack bet"},
    {44029, "Four & Ten bet"},
    {44030, "Five & Nine bet"},
    {44031, "Six & Eight bet"},
    {44032, "Ace & trey"},
    {44033, "Deuce & four bet"},
    {44034, "Trey & five bet"},
    {44035, "Four & six bet"},
    {44036, "Five & seven bet"},
    {44037, "Seven & nine bet"},
    {44038, "Eight & ten bet"},
    {44039, "Nine & jack bet"},
    {44040, "Ten & queen bet"},
    {44041, "Jack & king bet"},
    {44042, "Ace & queen bet"},
    {44043, "Deuce & Jack bet"},
    {44044, "Trey & Ten bet"},
    {44045, "Four & Nine bet"},
    {44046, "Five & Eight bet"},
    {44047, "Deuce & King bet"},
    {44048, "Trey & Queen bet"},
    {44049, "Four & Jack bet"},
    {44050, "Five & Ten bet"},
    {44051, "Six & Nine bet"},
    {44052, "Even card bet"},
    {44053, "Odd card bet"},

    // Seat names.
    {55550, "Tin"},
    {55551, "Brass"},
    {55552, "Grape"},
    {55553, "Cherry"},
    {55554, "Sky"},
    {55555, "Lime"},
    {55556, "Ocean"},
};

// The product texts must stay numbered without gaps from here, since their array index is added to
// this number: index 3 reads number 68.
constexpr int kProductTextFirst = 65;
// Leaves room for 47 bytes of each product text; a longer one is cut without notice.
constexpr int kProductTextBuffer = 48;

}  // namespace

std::string LoadString(int number, int bufferSize) {
    const auto* entry = std::find_if(std::begin(kStrings), std::end(kStrings),
                                     [number](const StringEntry& e) { return e.number == number; });
    // A size of 1 or less leaves no room for text. Stopping here also keeps bufferSize - 1
    // positive: a size of 0 would give -1, which as std::size_t is a huge count and would let the
    // whole text through.
    if (entry == std::end(kStrings) || bufferSize <= 1) {
        return {};
    }
    // A buffer of n bytes keeps n - 1 characters and the terminating zero.
    return std::string(entry->text.substr(0, static_cast<std::size_t>(bufferSize - 1)));
}

ProductTexts LoadProductTexts() {
    ProductTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = LoadString(kProductTextFirst + static_cast<int>(i), kProductTextBuffer);
    }
    return texts;
}

}  // namespace dd
