// SPDX-License-Identifier: MIT
// The betting layout and the string table: families, rank pairs, parities and names.

#include "betting_layout.h"
#include "string_table.h"
#include "translatable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dd {
namespace {

using ::testing::ElementsAre;

// Checks both ends of each range, where an off-by-one would show: 0 to 12, 13 alone, 14 to 51,
// then 52 and 53.
TEST(BettingLayout, FamiliesFollowTheSpotNumber) {
    EXPECT_EQ(familyOf(0), SpotFamily::SingleRank);
    EXPECT_EQ(familyOf(12), SpotFamily::SingleRank);
    EXPECT_EQ(familyOf(13), SpotFamily::HighCard);
    EXPECT_EQ(familyOf(14), SpotFamily::RankPair);
    EXPECT_EQ(familyOf(51), SpotFamily::RankPair);
    EXPECT_EQ(familyOf(52), SpotFamily::EvenOdd);
    EXPECT_EQ(familyOf(53), SpotFamily::EvenOdd);
}

TEST(BettingLayout, RankPairsAreDistinctPairsOfDistinctRanks) {
    std::set<std::pair<int, int>> seen;
    for (const RankPair& pair : RankPairTable) {
        EXPECT_NE(pair.first, pair.second);
        EXPECT_GE(std::min(pair.first, pair.second), 0);
        EXPECT_LE(std::max(pair.first, pair.second), 12);
        // Sorting each pair first makes (0, 12) and (12, 0) the same entry, so a pair stored twice
        // in opposite orders leaves the set smaller than the table.
        seen.insert(std::minmax(pair.first, pair.second));
    }
    EXPECT_EQ(seen.size(), RankPairTable.size());
}

// rankPairOf takes the spot number, not an index into the table, so the first pair is at 14. The
// order inside a pair is kept as stored, not sorted.
TEST(BettingLayout, RankPairsKeepTheirStoredOrder) {
    EXPECT_EQ(rankPairOf(14).first, 0);
    EXPECT_EQ(rankPairOf(14).second, 1);
    EXPECT_EQ(rankPairOf(26).first, 12);  // "Ace & King bet" stores the King first
    EXPECT_EQ(rankPairOf(26).second, 0);
    EXPECT_EQ(rankPairOf(37).first, 6);  // two apart skips Six & Eight, which is spot 31
    EXPECT_EQ(rankPairOf(51).first, 5);
    EXPECT_EQ(rankPairOf(51).second, 8);
}

// Ranks count from 0 at the Ace, so a rank is one below its face value and the parities are
// reversed: rank 1 is the Deuce, which is even, and rank 12 is the King, 13 and odd.
TEST(BettingLayout, ParityGoesByFaceValue) {
    std::vector<Rank> even;
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        if (isEvenCard(rank)) {
            even.push_back(rank);
        }
    }
    EXPECT_THAT(even, ElementsAre(1, 3, 5, 7, 9, 11));  // Deuce .. Queen; Ace and King are odd
    EXPECT_TRUE(backsEvenCards(52));
    EXPECT_FALSE(backsEvenCards(53));
}

// The stored names are uneven: some lack "bet" and some write the second rank in lower case. They
// are compared letter for letter, so tidying one in the table fails here.
TEST(BettingLayout, SpotNamesAreShownExactlyAsStored) {
    EXPECT_EQ(SpotName(0), "Ace bet");
    EXPECT_EQ(SpotName(13), "High Card bet");
    EXPECT_EQ(SpotName(20), "Seven & Eight");
    EXPECT_EQ(SpotName(26), "Ace & King bet");
    EXPECT_EQ(SpotName(32), "Ace & trey");
    EXPECT_EQ(SpotName(33), "Deuce & four bet");
    EXPECT_EQ(SpotName(42), "Ace & queen bet");
    EXPECT_EQ(SpotName(43), "Deuce & Jack bet");
    EXPECT_EQ(SpotName(53), "Odd card bet");
    std::set<std::string> names;
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const std::string name = SpotName(spot);
        EXPECT_FALSE(name.empty()) << spot;
        // 29 characters are what a LoadString buffer of 30 can hold, one place being kept for the
        // terminator.
        EXPECT_LE(name.size(), 29u) << spot;
        names.insert(name);
    }
    // As many different names as spots, so no two bets read alike.
    EXPECT_EQ(names.size(), 54u);
}

TEST(BettingLayout, SeatColourNames) {
    std::vector<std::string> names;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        names.push_back(SeatColourName(seat));
    }
    // The order is the seat number's. The expected log lines and broke warnings in the other tests
    // rely on it: seat 0 is Tin, seat 2 Grape, seat 5 Lime.
    EXPECT_THAT(names, ElementsAre("Tin", "Brass", "Grape", "Cherry", "Sky", "Lime", "Ocean"));
}

// The size includes the terminator, so 4 gives three characters and 1 gives none. Zero, a negative
// size and a number without an entry all give an empty string rather than an error.
TEST(StringTable, ReadsThroughABufferOfTheGivenSize) {
    EXPECT_EQ(LoadString(44014, 30), "Ace & Deuce bet");
    EXPECT_EQ(LoadString(44014, 4), "Ace");
    EXPECT_EQ(LoadString(44014, 1), "");
    EXPECT_EQ(LoadString(44014, 0), "");
    EXPECT_EQ(LoadString(44014, -3), "");
    EXPECT_EQ(LoadString(44054, 30), "");
    EXPECT_EQ(LoadString(0, 30), "");
}

// A translated entry is cut by characters, as an English one is: a letter written in two bytes
// is kept whole or left out, never cut in two.
TEST(StringTable, ReadsATranslationThroughTheSameBuffer) {
    // Translates one entry and hands every other text back unchanged, so Brass below shows that an
    // untranslated entry still reads in English.
    setTextTranslator([](const char* context, const char* english) -> std::string {
        return std::string_view(context) == "StringTable" && std::string_view(english) == "Tin"
                   ? "Äbcété"
                   : english;
    });
    EXPECT_EQ(LoadString(55550, 30), "Äbcété");
    // A size of 2 leaves room for one character, and the letter comes back whole although it takes
    // two bytes. A size of 5 gives four characters in six bytes.
    EXPECT_EQ(LoadString(55550, 2), "Ä");
    EXPECT_EQ(LoadString(55550, 5), "Äbcé");
    EXPECT_EQ(LoadString(55551, 30), "Brass");
    // The translator is set for the whole process, not for this test. Left in place, it would
    // change Tin for tests that run later.
    setTextTranslator(nullptr);
    EXPECT_EQ(LoadString(55550, 30), "Tin");
}

// Every language orders a sentence's words its own way; the markers are filled in one pass.
TEST(TextTemplate, FillsEachMarkerWithItsArgumentWhereverItStands) {
    EXPECT_EQ(fillTemplate("%1 player starts %2", {"Tin", "100"}), "Tin player starts 100");
    EXPECT_EQ(fillTemplate("%2 beginnt %1", {"Zinn", "-7"}), "-7 beginnt Zinn");
    EXPECT_EQ(fillTemplate("%1 and %1", {"Ace"}), "Ace and Ace");
    EXPECT_EQ(fillTemplate("%1 %2", {"%2", "x"}), "%2 x") << "an argument is not read again";
    // A marker without an argument stays in the text as written, and so does a percent sign with
    // no digit after it.
    EXPECT_EQ(fillTemplate("%1 of %3", {"Ace"}), "Ace of %3");
    EXPECT_EQ(fillTemplate("100% sure, 50%", {"x"}), "100% sure, 50%");
    EXPECT_EQ(fillTemplate("", {"x"}), "");
}

TEST(StringTable, ProductTextsAndAboutLinesFitTheirBuffers) {
    const ProductTexts texts = loadProductTexts();
    EXPECT_EQ(texts[0], "Dust Deal");
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), 47u);
    }
    for (int number = 65; number <= 73; ++number) {
        // Entries 65 to 73 are the product texts 0 to 8. Reading them again with room for 1000
        // gives the full text, so a difference means loadProductTexts cut one short.
        EXPECT_EQ(LoadString(number, 1000), texts[number - 65]) << "text cut by its buffer";
    }
    EXPECT_TRUE(LoadString(97, 48).ends_with(" present..."));
    // Read with ample room to measure the real length: 47 characters and a terminator just fill
    // the 48 used above.
    EXPECT_LE(LoadString(97, 1000).size(), 47u);
    EXPECT_EQ(LoadString(98, 48), "AN EDUCATIONAL EXPOSITION");
    EXPECT_EQ(LoadString(99, 48), "DESIGNED TO");
    EXPECT_EQ(LoadString(100, 48), "INSTRUCT THE YOUTH");
    EXPECT_EQ(LoadString(101, 48), "TO AVOID");
    EXPECT_EQ(LoadString(102, 48), "ALL FORMS OF GAMBLING");
}

}  // namespace
}  // namespace dd
