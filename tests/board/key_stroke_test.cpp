// SPDX-License-Identifier: MIT
// Key presses as the board's key handler reads them: the digit row by its place, the keypad apart.

#include "key_stroke.h"

#include "key_map.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace dd::test {
namespace {

TEST(MainKeyboardKeyTest, ReadsTheDigitRowByItsPlaceOnXkbPlatforms) {
    constexpr quint32 kXkbDigit2 = 11;
    constexpr quint32 kXkbDigit9 = 18;
    constexpr quint32 kXkbDigit1 = 10;
    EXPECT_EQ(mainKeyboardKey(Qt::Key_At, kXkbDigit2, true), Qt::Key_2);
    EXPECT_EQ(mainKeyboardKey(Qt::Key_ParenLeft, kXkbDigit9, true), Qt::Key_9);
    EXPECT_EQ(mainKeyboardKey(Qt::Key_Exclam, kXkbDigit1, true), Qt::Key_Exclam);
    EXPECT_EQ(mainKeyboardKey(Qt::Key_At, kXkbDigit2, false), Qt::Key_At);
    EXPECT_EQ(mainKeyboardKey(Qt::Key_K, 45, true), Qt::Key_K);
}

TEST(KeyStrokeTest, KeypadModifierMarksAKeypadKey) {
    const QKeyEvent keypadTwo(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier);
    const QKeyEvent shiftedK(QEvent::KeyPress, Qt::Key_K, Qt::ShiftModifier, QStringLiteral("K"));

    EXPECT_TRUE(keyStrokeOf(keypadTwo).isKeypad);
    EXPECT_FALSE(CommandForKey(keyStrokeOf(keypadTwo).key, keyStrokeOf(keypadTwo).isKeypad));
    const KeyStroke k = keyStrokeOf(shiftedK);
    EXPECT_EQ(k.key, Qt::Key_K);
    EXPECT_EQ(k.modifiers, Qt::ShiftModifier);
    EXPECT_FALSE(k.isKeypad);
}

}  // namespace
}  // namespace dd::test
