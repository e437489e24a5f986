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

// A modifier key's own flag tells whether it is held after the event, however the event came:
// straight from the window system, or passed on by a screen reader's key listener, which flips
// the key's own flag once more.
TEST(KeyStrokeTest, AModifierKeyIsHeldFromItsKeyDownToItsKeyUp) {
    const struct {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers reported;  // as the event was made
        Qt::KeyboardModifiers held;
    } cases[] = {
        {QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, Qt::ShiftModifier},
        {QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, Qt::ShiftModifier},
        {QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, Qt::NoModifier},
        {QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, Qt::NoModifier},
        {QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier,
         Qt::ShiftModifier | Qt::ControlModifier},
        {QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier,
         Qt::ShiftModifier | Qt::AltModifier},
        {QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, Qt::ShiftModifier},
    };
    for (const auto& entry : cases) {
        const QKeyEvent event(entry.type, entry.key, entry.reported);
        EXPECT_EQ(keyStrokeOf(event).modifiers, entry.held)
            << entry.key << (entry.type == QEvent::KeyPress ? " down" : " up") << " reported as "
            << entry.reported.toInt();
    }
    // The Shift key alone arms the copper, whichever way its key-down came.
    for (Qt::KeyboardModifiers reported : {Qt::NoModifier, Qt::ShiftModifier}) {
        const KeyStroke shift = keyStrokeOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, reported));
        const std::vector<BoardCommand> commands =
            commandsForKeyDown(shift.key, shift.modifiers, shift.isKeypad);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].kind, CommandKind::CopperByCursor);
    }
}

}  // namespace
}  // namespace dd::test
