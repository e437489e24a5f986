// SPDX-License-Identifier: MIT
// Edit, House Rules on the real board: the dialog shows the rules in play, OK applies them, the
// refused bets are told and change nothing, and Exit keeps the rules in their own section.

#include "board_play_fixture.h"
#include "house_rules_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

namespace dd::test {
namespace {

// Each test works the real modal dialog through houseRules, whose callback must end by closing it,
// with confirm to apply or reject to cancel; only then does the test go on to check the board.
class BoardHouseRulesTest : public BoardPlayTest {
protected:
    // Opens Edit, House Rules and lets `answer` work the dialog.
    void houseRules(std::function<void(HouseRulesDialog&)> answer) {
        // The timer is set before the menu click because the click does not return while the modal
        // dialog is open; the dialog's own event loop fires it. The lambda holds its own copy of
        // `answer`.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<HouseRulesDialog*>(QApplication::activeModalWidget());
            // A fatal failure here leaves only the lambda, so the test body still runs on after
            // houseRules returns.
            ASSERT_NE(dialog, nullptr) << "no House Rules dialog";
            answer(*dialog);
        });
        clickMenu("ItemHouseRules");
    }

    template <typename Widget>
    static Widget* in(HouseRulesDialog& dialog, const char* name) {
        // Both the object name and the widget type must match, or findChild gives null, which the
        // callers dereference at once.
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }

    static void setLimit(HouseRulesDialog& dialog, int limit) {
        // The box and the number are separate settings: a number alone would leave limits off.
        in<QCheckBox>(dialog, "CheckLimits")->setChecked(true);
        in<QSpinBox>(dialog, "SpinPlainLimit")->setValue(limit);
    }

    static void confirm(HouseRulesDialog& dialog) { in<QPushButton>(dialog, "ButtonOK")->click(); }
};

TEST_F(BoardHouseRulesTest, TheDialogShowsTheDefaultsAndTheRunningLimitFollowsThePlainOne) {
    startWith("[Anvil]\ndrunk=1\n");
    // Each flag starts at the opposite of the value expected below, so a callback that never ran
    // fails the test.
    bool twoToOne = false;
    bool limitsOn = true;
    bool spinEnabled = true;
    QString running;
    houseRules([&](HouseRulesDialog& dialog) {
        twoToOne = in<QRadioButton>(dialog, "RadioCatHopTwoToOne")->isChecked();
        limitsOn = in<QCheckBox>(dialog, "CheckLimits")->isChecked();
        spinEnabled = in<QSpinBox>(dialog, "SpinPlainLimit")->isEnabled();
        // The defaults are read before this call, since it ticks the box. The plain limit of 30
        // gives a running limit of 4 * 30 = 120.
        setLimit(dialog, 30);
        running = in<QLabel>(dialog, "LabelRunningLimit")->text();
        dialog.reject();
    });
    EXPECT_TRUE(twoToOne);
    EXPECT_FALSE(limitsOn);
    EXPECT_FALSE(spinEnabled) << "no limit to set while limits are off";
    EXPECT_EQ(running, QStringLiteral("Running limit: 120, four times the plain limit, for "
                                      "Parlee winnings left to ride."));
    EXPECT_EQ(board().table().settings().houseRules, HouseRules{}) << "Cancel changes nothing";
}

TEST_F(BoardHouseRulesTest, ABetPastTheLimitIsRefusedWithAMessageAndChangesNothing) {
    startWith("[Anvil]\ndrunk=1\n", 10);
    houseRules([](HouseRulesDialog& dialog) {
        // 15 lies between one bet of 10, which stands, and a second on the same spot, which would
        // make 20.
        setLimit(dialog, 15);
        confirm(dialog);
    });
    ASSERT_TRUE(board().table().settings().houseRules.limits);
    clickCoin(0);
    ASSERT_EQ(amountText(0), QStringLiteral("10"));
    // Taken after the accepted bet, so the comparison at the end covers the refused one alone.
    const QStringList log = logLines();
    clickCoin(0);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral(
                  "The house limit on a spot is 15: your Ace bet would stand at 20.")});
    EXPECT_EQ(board().table().ledger().Bets[0][0], 10);
    EXPECT_EQ(purse(0).Checks, 90);
    EXPECT_EQ(amountText(0), QStringLiteral("10"));
    EXPECT_EQ(logLines(), log);
}

TEST_F(BoardHouseRulesTest, WithoutCreditASeatWithNothingInHandMayNotBet) {
    startWith("[Anvil]\ndrunk=1\ncheque=0\n");
    clickCoin(5);
    EXPECT_TRUE(prompts.texts().isEmpty()) << "the design lets a seat bet on credit";
    // The check above does not stop the test, so a message from the first bet must not linger into
    // the next comparison.
    prompts.clear();
    houseRules([](HouseRulesDialog& dialog) {
        in<QCheckBox>(dialog, "CheckNoCredit")->setChecked(true);
        confirm(dialog);
    });
    const QStringList log = logLines();
    // A fresh spot, so its bet must still be 0 whatever the first click left on spot 5.
    clickCoin(6);
    EXPECT_EQ(
        prompts.texts(),
        QStringList{QStringLiteral("You have no checks in hand, and the house gives no credit.")});
    EXPECT_EQ(board().table().ledger().Bets[0][6], 0);
    EXPECT_EQ(logLines(), log);
}

TEST_F(BoardHouseRulesTest, ExitKeepsTheRulesAndTheNextStartPlaysByThem) {
    startWith("[Anvil]\ndrunk=1\n");
    houseRules([](HouseRulesDialog& dialog) {
        in<QRadioButton>(dialog, "RadioCatHopOneToOne")->setChecked(true);
        setLimit(dialog, 40);
        confirm(dialog);
    });
    clickMenu("Exit1");
    const std::string file = readSettings();
    // The match needs these lines adjacent and in this order, including nocredit=0, which the test
    // never touched.
    EXPECT_NE(file.find("[House]\ncathop=1\nlimits=1\nlimit=40\nnocredit=0\n"), std::string::npos)
        << file;
    const std::string nevada = file.substr(file.find("[Nevada]"), file.find("\n\n"));
    EXPECT_EQ(nevada.find("cathop"), std::string::npos) << "the design's sections as before";

    // The first program is gone before the second starts, so the rules checked next must come from
    // the settings file.
    program.reset();
    start();
    EXPECT_EQ(
        board().table().settings().houseRules,
        (HouseRules{.catHopPayout = CatHopPayout::OneToOne, .limits = true, .plainLimit = 40}));
    bool oneToOne = false;
    int limit = 0;
    houseRules([&](HouseRulesDialog& dialog) {
        oneToOne = in<QRadioButton>(dialog, "RadioCatHopOneToOne")->isChecked();
        limit = in<QSpinBox>(dialog, "SpinPlainLimit")->value();
        dialog.reject();
    });
    EXPECT_TRUE(oneToOne);
    EXPECT_EQ(limit, 40);
}

}  // namespace
}  // namespace dd::test
