// SPDX-License-Identifier: MIT
// The keyboard on the real board: spot and command keys, Shift, and where the keys go.

#include "board_play_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <optional>

namespace dd::test {
namespace {

class BoardKeysTest : public BoardPlayTest {
protected:
    void SetUp() override { StartWith("[Anvil]\ndrunk=1\n", 1); }

    // The one spot whose bet a step changed, if any.
    std::optional<SpotIndex> ChangedSpot(const BetsLedger& before) {
        std::optional<SpotIndex> changed;
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            if (ledger().Bets[0][spot] != before.Bets[0][spot]) {
                EXPECT_FALSE(changed.has_value()) << "a second spot " << int(spot);
                changed = spot;
            }
        }
        return changed;
    }

    void ToPulling() {
        Key(Qt::Key_Q);
        Key(Qt::Key_P);
        ASSERT_FALSE(board().table().state().PlacingMode);
    }

    // What every key may change: the bets, the modes and the log.
    std::string Everything() {
        std::string text = Modes();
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
        Key(c.key, c.modifiers);
        EXPECT_EQ(ChangedSpot(before), c.spot)
            << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        const BetsLedger before = ledger();
        Key(kRankKeys[rank]);
        EXPECT_EQ(ChangedSpot(before), SpotIndex{rank});
    }
    EXPECT_EQ(logLines().first(), QStringLiteral("Ace bet placed 1"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(BoardKeysTest, CAndPRunTheCopperAndPlacePullCommands) {
    Key(Qt::Key_C);
    EXPECT_EQ(Modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off");
    Key(Qt::Key_C);
    Key(Qt::Key_P);
    EXPECT_EQ(Modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");

    Key(Qt::Key_H);
    Key(Qt::Key_P);
    EXPECT_EQ(Modes(), "pulling unarmed cursor 7 ButtonPull &Pull &Place Bets items on");
    Key(Qt::Key_H);
    EXPECT_EQ(ledger().Bets[0][13], 0);
}

TEST_F(BoardKeysTest, ShiftArmsAndDisarmsCopperByTheCursorAlone) {
    Key(Qt::Key_Shift);
    EXPECT_EQ(Modes(), "placing armed cursor 6 ButtonPlace &Place &Pull Bets items off");
    Key(Qt::Key_Shift);
    EXPECT_EQ(Modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items off");

    ToPulling();
    Key(Qt::Key_Shift);
    EXPECT_EQ(Modes(), "pulling unarmed cursor 5 ButtonPull &Pull &Place Bets items on");
    ClickCoin(11);
    EXPECT_EQ(ledger().Bets[0][11], 0);
}

TEST_F(BoardKeysTest, EveryAutoRepeatOfShiftTogglesAgain) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    for (const bool autoRepeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(focus, &press);
    }
    EXPECT_TRUE(board().bettingControls().CopperMode());
    EXPECT_EQ(board().bettingControls().cursorNumber(), BoardCursor::CopperArmed);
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
        StartWith("[Anvil]\ndrunk=1\n", 1);
        if (c.pulling) {
            Key(Qt::Key_A);
            ToPulling();
        }
        Key(Qt::Key_A, Qt::ShiftModifier);
        EXPECT_EQ(ledger().Bets[0][0], 1) << c.lastLine;
        EXPECT_EQ(ledger().Coppered[0][0], c.coppered) << c.lastLine;
        EXPECT_EQ(logLines().last(), QString::fromLatin1(c.lastLine));
        EXPECT_EQ(Modes(), c.modes) << c.lastLine;
    }
}

TEST_F(BoardKeysTest, KeysActFromTheWindowAndItsThreeKeyButtons) {
    for (const char* focused : {"ButtonTurn", "ButtonPlace", "ButtonCopper"}) {
        Focus(focused);
        const std::int32_t before = ledger().Bets[0][12];
        Key(Qt::Key_K);
        EXPECT_EQ(ledger().Bets[0][12], before + 1) << focused;
    }
    board().focusWidget()->clearFocus();
    ASSERT_EQ(board().focusWidget(), nullptr);
    Key(Qt::Key_K);
    EXPECT_EQ(ledger().Bets[0][12], 4);
    // No key played a turn or pressed a button on the way.
    EXPECT_EQ(board().table().state().DeckPosition, 0);
    EXPECT_EQ(Modes(), "placing unarmed cursor 5 ButtonPlace &Place &Pull Bets items on");
}

TEST_F(BoardKeysTest, KeysOnTheLogPaneOrThePullButtonRunNothing) {
    ToPulling();
    for (const char* focused : {"MemoLog", "ButtonPull"}) {
        Focus(focused);
        const std::string before = Everything();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Q, Qt::Key_H, Qt::Key_C, Qt::Key_P, Qt::Key_Shift}) {
            Key(key);
        }
        Key(Qt::Key_K, Qt::ShiftModifier);
        EXPECT_EQ(Everything(), before) << focused;
    }
}

}  // namespace
}  // namespace dd::test
