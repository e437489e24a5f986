// SPDX-License-Identifier: MIT
// The no-break space that keeps a log line's closing number with the word before it.

#include "closing_number.h"

#include <gtest/gtest.h>

namespace dd::test {
namespace {

// Both texts are UTF-16 literals ending in a null, which is how fromUtf16 finds their length when
// it is given none.
struct BindCase {
    const char16_t* text;
    const char16_t* bound;
};

// Just one character changes in a line: in "Two numbers 12 34" the space before 34 is bound and
// the one before 12 is not. A single sign may belong to the number, but "+-5" is left alone, and
// of two spaces only the second is bound.
TEST(ClosingNumberTest, BindsOnlyASpaceRightBeforeEachLinesClosingNumber) {
    const BindCase cases[] = {
        {u"Tin player has 98", u"Tin player has\u00a098"},
        {u"Bet changed -2", u"Bet changed\u00a0-2"},
        {u"Bet changed +2", u"Bet changed\u00a0+2"},
        {u"Two spaces  7", u"Two spaces \u00a07"},
        {u"Ace bet placed 2\nTin player has 98\n",
         u"Ace bet placed\u00a02\nTin player has\u00a098\n"},
        {u"No number here", u"No number here"},
        {u"Glued2", u"Glued2"},
        {u"Sign alone -", u"Sign alone -"},
        {u"Two signs +-5", u"Two signs +-5"},
        {u"Number inside 5 then words", u"Number inside 5 then words"},
        {u"Two numbers 12 34", u"Two numbers 12\u00a034"},
        {u" 5", u"\u00a05"},
        {u"\n\n", u"\n\n"},
        {u"", u""},
        {u"Arabic digits \u0663\u0664", u"Arabic digits\u00a0\u0663\u0664"},
    };
    for (const BindCase& entry : cases) {
        // The message prints the input text, since a no-break space and a plain one look alike in
        // the output.
        EXPECT_EQ(withClosingNumberBound(QString::fromUtf16(entry.text)),
                  QString::fromUtf16(entry.bound))
            << QString::fromUtf16(entry.text).toStdString();
    }
}

}  // namespace
}  // namespace dd::test
