// SPDX-License-Identifier: MIT
// The keyboard on the real board: spot and command keys, Shift, and where the keys go.

#include "announcer.h"
#include "board_play_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <optional>

namespace dd::test {
namespace {

// Types keys at a board where Tin alone plays at 1 check a bet, and compares the bets, the modes
// line and the log with what each key should have done. A key goes to the focused widget, or to
// the window when nothing has the focus, so several tests set the focus first and then type. P
// needs a bet on the board to reach pulling mode, which is why a spot key comes before it. The
// helpers read seat 0 alone, as no other seat plays.
class BoardKeysTest : public BoardPlayTest {
protected:
    void SetUp() override { startWith("[Anvil]\ndrunk=1\n", 1); }

    // The one spot whose bet a step changed, if any.
    std::optional<SpotIndex> changedSpot(const BetsLedger& before) {
        // Stays empty when no bet moved, which is what a key without a spot must give. On a second
        // change the expectation fails but the scan goes on, so the last changed spot is returned.
        std::optional<SpotIndex> changed;
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            if (ledger().Bets[0][spot] != before.Bets[0][spot]) {
                EXPECT_FALSE(changed.has_value()) << "a second spot " << int(spot);
                changed = spot;
            }
        }
        return changed;
    }

    void toPulling() {
        // Call this while placing, as in pulling mode Q would take a check off instead. Q puts a
        // check on spot 11, and P can switch only because that bet is there. A failed assertion
        // ends this helper alone, not the calling test.
        keyClick(Qt::Key_Q);
        keyClick(Qt::Key_P);
        ASSERT_FALSE(board().table().state().PlacingMode);
    }

    // What every key may change: the bets, the modes and the log.
    std::string everything() {
        std::string text = modes();
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            text += " " + std::to_string(ledger().Bets[0][spot]);
        }
        return text + " " + logLines().join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(BoardKeysTest, SpotKeysPlaceOnTheirSpotsAndOtherKeysDoNothing) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<SpotIndex> spot;
    };
    // A spot of {} is an empty optional: the key must change no bet. The index is one below the
    // card's number, so 2 gives spot 1 and T, the ten, gives spot 9. Control does not stop K, but
    // the keypad's 2 is not taken for the plain 2.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 0},      {Qt::Key_2, Qt::NoModifier, 1},
        {Qt::Key_5, Qt::NoModifier, 4},      {Qt::Key_9, Qt::NoModifier, 8},
        {Qt::Key_T, Qt::NoModifier, 9},      {Qt::Key_J, Qt::NoModifier, 10},
        {Qt::Key_Q, Qt::NoModifier, 11},     {Qt::Key_K, Qt::NoModifier, 12},
        {Qt::Key_H, Qt::NoModifier, 13},     {Qt::Key_K, Qt::ControlModifier, 12},
        {Qt::Key_2, Qt::KeypadModifier, {}}, {Qt::Key_0, Qt::NoModifier, {}},
        {Qt::Key_1, Qt::NoModifier, {}},     {Qt::Key_X, Qt::NoModifier, {}},
        {Qt::Key_F5, Qt::NoModifier, {}},
    };
    for (const Case& c : cases) {
        const BetsLedger before = ledger();
        keyClick(c.key, c.modifiers);
        EXPECT_EQ(changedSpot(before), c.spot)
            << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        const BetsLedger before = ledger();
        keyClick(kRankKeys[rank]);
        EXPECT_EQ(changedSpot(before), SpotIndex{rank});
    }
    EXPECT_EQ(logLines().first(), QStringLiteral("Ace bet placed 1"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(BoardKeysTest, CAndPRunTheCopperAndPlacePullCommands) {
    keyClick(Qt::Key_C);
    EXPECT_EQ(modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off");
    // The second C disarms, so P is tried from plain placing mode, where it changes nothing while
    // there is no bet to pull.
    keyClick(Qt::Key_C);
    keyClick(Qt::Key_P);
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");

    // With a check on spot 13 the same P does switch, and the next H takes that check back: 1 - 1
    // = 0.
    keyClick(Qt::Key_H);
    keyClick(Qt::Key_P);
    EXPECT_EQ(modes(), "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets items on");
    keyClick(Qt::Key_H);
    EXPECT_EQ(ledger().Bets[0][13], 0);
}

TEST_F(BoardKeysTest, ShiftArmsAndDisarmsCopperByTheCursorAlone) {
    keyClick(Qt::Key_Shift);
    EXPECT_EQ(modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off");
    keyClick(Qt::Key_Shift);
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");

    toPulling();
    // In pulling mode Shift arms nothing, yet cursor 7 becomes 5. The cursor does not decide the
    // action: the click on spot 11 still pulls the check that toPulling placed there.
    keyClick(Qt::Key_Shift);
    EXPECT_EQ(modes(), "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on");
    clickCoin(11);
    EXPECT_EQ(ledger().Bets[0][11], 0);
}

TEST_F(BoardKeysTest, EveryAutoRepeatOfShiftTogglesAgain) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The events are built by hand to carry the auto-repeat flag. Three presses go armed, unarmed,
    // armed.
    for (const bool autoRepeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(focus, &press);
    }
    EXPECT_TRUE(board().bettingControls().CopperMode());
    EXPECT_EQ(board().bettingControls().cursorNumber(), BoardCursor::CopperArmed);
}

// Shift+Tab moves the focus back and nothing else, from every control whose keys arm the copper.
TEST_F(BoardKeysTest, ShiftTabMovesTheFocusBackAndLeavesTheCopperAlone) {
    for (const char* from : {"ButtonTurn", "ButtonPlace", "ButtonCopper", "coin0"}) {
        focus(from);
        // Press and release are separate steps, as the Shift key-down arms at once and the test
        // must see that before Backtab, Qt's key for Shift+Tab, takes it back.
        QTest::keyPress(board().windowHandle(), Qt::Key_Shift);
        ASSERT_TRUE(board().bettingControls().CopperMode()) << from;
        QTest::keyClick(board().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyRelease(board().windowHandle(), Qt::Key_Shift);
        EXPECT_NE(QApplication::focusWidget(), control(from)) << from;
        EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off")
            << from;
        // Readers are not told of a toggle that Shift+Tab undid.
        EXPECT_FALSE(board().announcer().lastAnnouncement().contains(QStringLiteral("Copper")))
            << from;
    }
    // Shift alone is told once it is up.
    focus("ButtonTurn");
    QTest::keyPress(board().windowHandle(), Qt::Key_Shift);
    EXPECT_FALSE(board().announcer().lastAnnouncement().contains(QStringLiteral("Copper")));
    QTest::keyRelease(board().windowHandle(), Qt::Key_Shift);
    EXPECT_EQ(board().announcer().lastAnnouncement(), QStringLiteral("Copper armed"));
}

TEST_F(BoardKeysTest, ShiftHeldThenA) {
    struct Case {
        bool pulling;
        const char* lastLine;
        bool coppered;
        std::string modes;
    };
    const Case cases[] = {
        // The A key-down disarms what the Shift key-down armed, then A places.
        {false, "Tin player has 99", false,
         "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on"},
        // The Shift key-down leaves the pulling cursor for 5; the A key-down arms and A coppers.
        {true, "Ace bet coppered", true,
         "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on"},
    };
    for (const Case& c : cases) {
        startWith("[Anvil]\ndrunk=1\n", 1);
        // The Ace needs its own bet for A to copper, as toPulling bets on the Queen alone.
        if (c.pulling) {
            keyClick(Qt::Key_A);
            toPulling();
        }
        keyClick(Qt::Key_A, Qt::ShiftModifier);
        // One check in both cases, by different ways: the first places it, leaving 100 - 1 = 99,
        // and the second keeps the one already there and coppers it instead of pulling it.
        EXPECT_EQ(ledger().Bets[0][0], 1) << c.lastLine;
        EXPECT_EQ(ledger().Coppered[0][0], c.coppered) << c.lastLine;
        EXPECT_EQ(logLines().last(), QString::fromLatin1(c.lastLine));
        EXPECT_EQ(modes(), c.modes) << c.lastLine;
    }
}

TEST_F(BoardKeysTest, KeysActFromTheWindowAndItsThreeKeyButtons) {
    for (const char* focused : {"ButtonTurn", "ButtonPlace", "ButtonCopper"}) {
        focus(focused);
        const std::int32_t before = ledger().Bets[0][12];
        keyClick(Qt::Key_K);
        EXPECT_EQ(ledger().Bets[0][12], before + 1) << focused;
    }
    // The three buttons brought spot 12 to 3 checks. With no focus widget the key must still place
    // the fourth.
    board().focusWidget()->clearFocus();
    ASSERT_EQ(board().focusWidget(), nullptr);
    keyClick(Qt::Key_K);
    EXPECT_EQ(ledger().Bets[0][12], 4);
    // No key played a turn or pressed a button on the way.
    EXPECT_EQ(board().table().state().DeckPosition, 0);
    EXPECT_EQ(modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on");
}

TEST_F(BoardKeysTest, KeysOnTheLogPaneOrThePullButtonRunNothing) {
    // Pulling mode comes first because ButtonPull stands in for ButtonPlace only then. It also
    // leaves a check on spot 11, which Q would pull if it acted.
    toPulling();
    for (const char* focused : {"MemoLog", "ButtonPull"}) {
        focus(focused);
        const std::string before = everything();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Q, Qt::Key_H, Qt::Key_C, Qt::Key_P, Qt::Key_Shift}) {
            keyClick(key);
        }
        keyClick(Qt::Key_K, Qt::ShiftModifier);
        EXPECT_EQ(everything(), before) << focused;
    }
}

}  // namespace
}  // namespace dd::test
