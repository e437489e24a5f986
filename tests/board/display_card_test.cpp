// SPDX-License-Identifier: MIT
// The soda, the turn's two cards and the labels under them.
#include "display_fixture.h"

#include <QLabel>

namespace dd::test {
namespace {

// Gives the tests short names for the four labels and asks for visibility relative to the canvas.
class CardShowingTest : public DisplayTest {
protected:
    // isVisible() would be false for everything while the canvas itself is not on the screen.
    // isVisibleTo() asks whether the label would show if the canvas did.
    bool shown(const QLabel* control) const { return control->isVisibleTo(&canvas); }
    QLabel& player() const { return *cardDisplay.imagePlayer(); }
    QLabel& banker() const { return *cardDisplay.imageBanker(); }
    QLabel& playerLabel() const { return *cardDisplay.labelPlayer(); }
    QLabel& bankerLabel() const { return *cardDisplay.labelBanker(); }
};

TEST_F(CardShowingTest, SodaHidesTheBankersCardAndLabel) {
    // A turn comes first, so that there is a banker's card and label for the soda to hide.
    cardDisplay.ShowTurnCards(3, 4, true);
    cardDisplay.ShowSodaCard(37);
    EXPECT_EQ(shownColour(player()), cardColour(37));
    EXPECT_FALSE(shown(&banker()));
    EXPECT_FALSE(shown(&bankerLabel()));
    EXPECT_EQ(playerLabel().text(), QStringLiteral("Soda"));
    EXPECT_TRUE(shown(&playerLabel()));
    // The banker's label is only hidden and keeps its text, while the player's label changes
    // between "Soda" and "Player".
    EXPECT_EQ(bankerLabel().text(), QStringLiteral("Banker"));
}

TEST_F(CardShowingTest, TurnWithLabelsShowsBothCardsAndLabels) {
    cardDisplay.ShowSodaCard(37);
    cardDisplay.ShowTurnCards(12, 50, true);
    EXPECT_EQ(shownColour(player()), cardColour(12));
    EXPECT_EQ(shownColour(banker()), cardColour(50));
    EXPECT_TRUE(shown(&banker()));
    EXPECT_TRUE(shown(&bankerLabel()));
    EXPECT_EQ(playerLabel().text(), QStringLiteral("Player"));
    EXPECT_EQ(bankerLabel().text(), QStringLiteral("Banker"));
}

TEST_F(CardShowingTest, TurnWithoutLabelsLeavesThemHiddenUntilSwitchedOn) {
    cardDisplay.ShowSodaCard(37);
    cardDisplay.applyLabelsSetting(false);
    cardDisplay.ShowTurnCards(0, 1, false);
    EXPECT_TRUE(shown(&banker()));
    EXPECT_FALSE(shown(&bankerLabel()));
    EXPECT_FALSE(shown(&playerLabel()));
    // The caption is updated while it is hidden. Otherwise, switching the labels on later would
    // show "Soda" over a turn's card.
    EXPECT_EQ(playerLabel().text(), QStringLiteral("Player"));
    cardDisplay.applyLabelsSetting(true);
    EXPECT_TRUE(shown(&playerLabel()));
    EXPECT_TRUE(shown(&bankerLabel()));
}

TEST_F(CardShowingTest, LabelsSwitchedOnDuringTheSodaKeepTheBankerHidden) {
    cardDisplay.ShowSodaCard(5);
    // Off and on again during the soda must bring back only the label that belongs to a visible
    // card, so the setting alone does not decide about the banker's.
    cardDisplay.applyLabelsSetting(false);
    cardDisplay.applyLabelsSetting(true);
    EXPECT_TRUE(shown(&playerLabel()));
    EXPECT_FALSE(shown(&bankerLabel()));
}

}  // namespace
}  // namespace dd::test
