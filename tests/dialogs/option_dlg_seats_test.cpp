// SPDX-License-Identifier: MIT
// Options dialog: seats leaving and joining, no seat at all, and Cancel.
#include "option_dlg_fixture.h"

#include <QApplication>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace dd::test {
namespace {

// Follows seat changes from a clicked box through OK to the questions asked, the seats reported
// and the settings confirmed. A test seats players in the settings, opens the dialog, toggles
// boxes and scripts the answers before pressing OK, because the questions come up while OK is
// handled. The parameterised test at the end makes similar changes, leaves without OK, and opens
// the dialog again to see the stored settings.
TEST_F(OptionDlgTest, LeavingSeatAnsweredYesIsReportedAndLeaves) {
    seatPlayer(1);
    open();
    click(seatBox(1));
    prompts.answers = {true};
    clickOK();

    EXPECT_EQ(questions(), QStringList{u"Does the Brass player really want to leave the game?"_s});
    EXPECT_EQ(leaving, std::vector<Seat>{1});
    EXPECT_FALSE(confirmed().seatOccupied[1]);
    EXPECT_TRUE(confirmed().seatOccupied[0]);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionDlgTest, LeavingSeatAnsweredNoStaysWhileOtherChangesAreStored) {
    seatPlayer(2);
    open();
    click(seatBox(2));
    click(find<QCheckBox>(u"CheckHints"_s));
    click(find<QCheckBox>(u"CheckLabels"_s));
    click(betModeItem("Parlee"));
    EditBet()->setValue(9);
    prompts.answers = {false};
    clickOK();

    EXPECT_EQ(questions(), QStringList{u"Does the Grape player really want to leave the game?"_s});
    // The click had cleared this box; the answer No checks it again, so the control agrees with
    // the seat that stays.
    EXPECT_TRUE(seatBox(2)->isChecked());
    EXPECT_TRUE(confirmed().seatOccupied[2]);
    EXPECT_TRUE(leaving.empty());
    EXPECT_FALSE(confirmed().hints);
    EXPECT_FALSE(confirmed().labels);
    EXPECT_EQ(confirmed().betMode, BetMode::Parlee);
    EXPECT_EQ(confirmed().standardBet, 9);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OptionDlgTest, TwoSeatsLeavingAreAskedInSeatOrderEachOnItsOwn) {
    seatPlayer(2);
    seatPlayer(4);
    open();
    click(seatBox(4));
    click(seatBox(2));
    // Answers are used in the order of the questions, not of the clicks: seat 4 was clicked first,
    // but seat 2 is asked first and stays, and seat 4 gets the Yes and leaves.
    prompts.answers = {false, true};
    clickOK();

    EXPECT_EQ(questions(), (QStringList{u"Does the Grape player really want to leave the game?"_s,
                                        u"Does the Sky player really want to leave the game?"_s}));
    EXPECT_TRUE(confirmed().seatOccupied[2]);
    EXPECT_FALSE(confirmed().seatOccupied[4]);
    EXPECT_EQ(leaving, std::vector<Seat>{4});
}

// Each leaving seat is reported before the next question, so its bets go home in between.
TEST_F(OptionDlgTest, EachLeavingSeatIsReportedRightAfterItsAnswer) {
    seatPlayer(1);
    seatPlayer(6);
    open();
    click(seatBox(1));
    click(seatBox(6));
    prompts.answers = {true, true};
    clickOK();

    EXPECT_EQ(leaving, (std::vector<Seat>{1, 6}));
    // One question had been asked at the first report and two at the second. Reports held back
    // until all the answers were in would give 2 and 2.
    EXPECT_EQ(questionsAtLeaving, (std::vector<qsizetype>{1, 2}));
}

TEST_F(OptionDlgTest, JoiningSeatIsNotAsked) {
    open();
    click(seatBox(3));
    clickOK();

    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(confirmed().seatOccupied[3]);
    EXPECT_TRUE(leaving.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// With no box left checked, the leaving questions are skipped although two seats were given up.
// The warning is the only prompt, the exit code goes to the callback, no seat is reported, and the
// confirmed settings still hold both players.
TEST_F(OptionDlgTest, NoSeatCheckedShowsOnlyTheBankerWarningAndEndsWith1859) {
    seatPlayer(0);
    seatPlayer(5);
    open();
    click(seatBox(0));
    click(seatBox(5));
    clickOK();

    // Ends the test on another count, because the first entry is read next.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Warning);
    EXPECT_EQ(prompts.shown[0].text, u"The Banker sees no players, and closes the game."_s);
    EXPECT_EQ(exitCodes, std::vector<int>{1859});
    EXPECT_TRUE(leaving.empty());
    EXPECT_TRUE(confirmed().seatOccupied[0]);
    EXPECT_TRUE(confirmed().seatOccupied[5]);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Each way of leaving without OK.
struct CancelWay {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing and get the dialog
    // as an argument.
    void (*leave)(OptionDlg& dialog);
};

void PrintTo(const CancelWay& way, std::ostream* out) {
    *out << way.name;
}

class OptionDlgCancelTest : public OptionDlgTest, public testing::WithParamInterface<CancelWay> {};

TEST_P(OptionDlgCancelTest, ChangesNothingAndReopeningShowsStoredSettings) {
    seatPlayer(1);
    settings.betMode = BetMode::Maintain;
    settings.standardBet = 12;
    // A copy taken before the dialog opens, so that a change written straight into the shared
    // record would show.
    const GameSettings before = settings;
    open();
    click(seatBox(1));
    click(seatBox(6));
    click(find<QCheckBox>(u"CheckHints"_s));
    click(betModeItem("Collect "));
    EditBet()->setValue(40);
    GetParam().leave(dialog);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(settings.seatOccupied, before.seatOccupied);
    EXPECT_EQ(settings.hints, before.hints);
    EXPECT_EQ(settings.betMode, before.betMode);
    EXPECT_EQ(settings.standardBet, before.standardBet);
    EXPECT_TRUE(leaving.empty());

    // The controls still held the discarded edits when the dialog closed, such as a bet of 40. The
    // new showing has to load the stored 12 over them.
    open();
    EXPECT_TRUE(seatBox(1)->isChecked());
    EXPECT_FALSE(seatBox(6)->isChecked());
    EXPECT_TRUE(find<QCheckBox>(u"CheckHints"_s)->isChecked());
    EXPECT_TRUE(betModeItem("Maintain")->isChecked());
    EXPECT_EQ(EditBet()->value(), 12);
}

INSTANTIATE_TEST_SUITE_P(Ways, OptionDlgCancelTest,
                         testing::Values(CancelWay{"CancelButton",
                                                   [](OptionDlg& d) {
                                                       QTest::mouseClick(d.findChild<QPushButton*>(
                                                                             u"ButtonCancel"_s),
                                                                         Qt::LeftButton);
                                                   }},
                                         CancelWay{"EscapeKey",
                                                   [](OptionDlg&) {
                                                       // Sent to the focused control, as a real key press
                                                       // is; the control leaves Escape unhandled and it
                                                       // travels up to the dialog, which rejects.
                                                       QTest::keyClick(QApplication::focusWidget(),
                                                                       Qt::Key_Escape);
                                                   }},
                                         CancelWay{"CloseWindow", [](OptionDlg& d) { d.close(); }}),
                         [](const testing::TestParamInfo<CancelWay>& testInfo) {
                             // The name becomes part of the test's name, where GoogleTest allows
                             // no blanks or punctuation, hence the joined words above.
                             return std::string(testInfo.param.name);
                         });

}  // namespace
}  // namespace dd::test
