// SPDX-License-Identifier: MIT
// The board as the program's start-up leaves it, before the first message is handled.

#include "board_window_fixture.h"
#include "game_log.h"
#include "spot_display.h"
#include "tooltip_switch.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <string_view>

namespace dd::test {
namespace {

// Nothing is clicked or dealt by hand here, so every value below is what start() alone leaves
// behind.
TEST_F(BoardWindowTest, StartUpShowsTheSodaOnAnEmptyLayoutInPlacingMode) {
    start();

    EXPECT_EQ(board().windowTitle(), QStringLiteral("Dust Deal 1.0"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Dust Deal"));
    EXPECT_EQ(control<QLabel>("LabelPlayer")->text(), QStringLiteral("Soda"));
    EXPECT_TRUE(control("LabelPlayer")->isVisible());
    EXPECT_FALSE(control("ImageBanker")->isVisible());
    EXPECT_FALSE(control("LabelBanker")->isVisible());
    for (const char* label : {"LabelCopper", "LabelPull", "LabelTurn"}) {
        EXPECT_TRUE(control(label)->isVisible()) << label;
    }
    // The amount labels can be asked for at every spot before there is a bet, so an empty layout
    // means that each one is hidden, not that it is missing.
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        EXPECT_FALSE(board().spotDisplay().amount(spot)->isVisible()) << spot;
    }
    EXPECT_EQ(board().gameLog().lineCount(), 0);
    EXPECT_FALSE(control<QPlainTextEdit>("MemoLog")->verticalScrollBar()->isVisible());
    EXPECT_EQ(board().bettingControls().cursorNumber(), BoardCursor::Placing);
    EXPECT_TRUE(control("ButtonPlace")->isVisible());
    EXPECT_FALSE(control("ButtonPull")->isVisible());
    // The caption under the button follows the mode: while placing, ButtonPlace is the visible one
    // of the pair and LabelPull reads "&Place", although the object keeps its name.
    EXPECT_EQ(control<QLabel>("LabelPull")->text(), QStringLiteral("&Place"));
    // With no bet on the layout there is nothing to pull, so both items start disabled.
    EXPECT_FALSE(control<QAction>("ItemPullBets")->isEnabled());
    EXPECT_FALSE(control<QAction>("ItemPullAll")->isEnabled());
    EXPECT_TRUE(board().tooltips().enabled());
    // The style hint is in milliseconds, so a tooltip waits half a second.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(board().focusWidget(), control("ButtonTurn"));
    EXPECT_TRUE(prompts.shown.empty());
}

// The pause is a proxy over the style the application has, installed once however often a
// program starts in the process.
TEST_F(BoardWindowTest, ToolTipDelayWrapsTheApplicationsStyleOnce) {
    start();
    QStyle* installed = QApplication::style();
    const auto* proxy = qobject_cast<const QProxyStyle*>(installed);
    ASSERT_NE(proxy, nullptr);
    // The wrapped style must have another delay of its own. If it also answered 500, the hint
    // would not show that the proxy supplies the value.
    EXPECT_NE(proxy->baseStyle()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

    // start() has already installed the proxy, so this is the second call in the process. It must
    // neither stack a proxy on the proxy nor replace the object, which the pointer comparison
    // below would reveal.
    installToolTipDelay();
    EXPECT_EQ(QApplication::style(), installed);
}

// A display name set on the application is appended to every caption the X desktop shows
// ("Dust Deal 1.0 \u2014 Dust Deal"); left unset, it follows the application's name.
TEST_F(BoardWindowTest, StartUpLeavesTheCaptionsWithoutADisplayName) {
    start();
    // The application's name is global to the process, so it is kept here and put back at the end.
    // Otherwise later tests in the same run would see "Probe".
    const QString title = QCoreApplication::applicationName();

    // With no display name set, Qt answers with the application's name. Changing only the latter
    // and seeing the former change too proves that start-up set none; an explicit display name
    // would stay as it was.
    QCoreApplication::setApplicationName(QStringLiteral("Probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
    QCoreApplication::setApplicationName(title);
}

TEST_F(BoardWindowTest, StartUpAppliesTheLoadedSeatingAfterTheFirstDeal) {
    // The file has to exist before start(), because the seating is read during start-up. Kettle
    // and Wagon are switched on, Anvil is switched off, and Kettle also brings a stack of 250.
    writeSettings(
        "[Nevada]\nfowl=teal\nfritter=9\nfriend=5\nfirkin=1\n"
        "[Kettle]\ndrunk=1\ncheque=250\n[Anvil]\ndrunk=0\n[Wagon]\ndrunk=1\n");
    start();

    const TableState& state = board().table().state();
    // The first deal has already happened: position 0 is the soda, and the case counts already
    // hold that one card under its rank.
    EXPECT_EQ(state.DeckPosition, 0);
    EXPECT_EQ(state.CaseCounts[rankOf(state.Deck[0])], 1);
    // Seats 2 and 5 are taken and seat 0 is not, so the current seat is the lower of the taken
    // ones and not simply the first.
    EXPECT_EQ(state.CurrentSeat, 2);
    EXPECT_TRUE(state.PlacingMode);
    EXPECT_FALSE(state.ClearLogOnBet);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // All seats are walked, so a picture or label left visible at an empty seat fails as well
        // as one missing at seat 2 or 5.
        const bool seated = seat == 2 || seat == 5;
        EXPECT_EQ(board().spotDisplay().stackImage(seat)->isVisible(), seated) << int(seat);
        EXPECT_EQ(board().spotDisplay().stackLabel(seat)->isVisible(), seated) << int(seat);
    }
    EXPECT_EQ(board().spotDisplay().stackLabel(2)->text(), QStringLiteral("250"));
    EXPECT_TRUE(board().spotDisplay().ring()->isVisible());
    // The ring marks the current seat, so its position must come from the loaded seating too.
    EXPECT_EQ(board().spotDisplay().ring()->x(), 92);
    EXPECT_EQ(settings().standardBet, 5);
    // The count read from the file is still 9 after the deal at start-up, whereas a new game
    // chosen from the menu adds one to it.
    EXPECT_EQ(settings().gameCount, 9);
}

TEST_F(BoardWindowTest, FirstRunWritesTheWelcomeAndNevadaKeys) {
    start();

    // The file is read while the program is still running, so these keys are written during
    // start-up and do not wait for the exit.
    const std::string file = readSettings();
    EXPECT_NE(file.find("[Welcome]"), std::string::npos);
    EXPECT_NE(file.find("title=Dust Deal"), std::string::npos);
    EXPECT_NE(file.find("fowl=teal"), std::string::npos);
    // The seats' sections are not part of what start-up writes.
    EXPECT_EQ(file.find("[Anvil]"), std::string::npos);
}

// One top-level menu with its items in order. A separator is an entry with a name and an empty
// text, which the test below uses to tell it from a real item.
struct MenuItemCase {
    const char* menu;
    const char* menuTitle;
    std::vector<std::pair<const char*, const char*>> items;  // objectName, text
};

TEST_F(BoardWindowTest, MenusHoldTheirItemsInOrderWithoutShortcuts) {
    start();
    const std::vector<MenuItemCase> cases = {
        {"File1", "&File", {{"ItemNew", "&New"}, {"MenuLine1", ""}, {"Exit1", "E&xit"}}},
        {"Edit1",
         "&Edit",
         {{"ItemPullBets", "&Pull Bets"},
          {"ItemPullAll", "Pull &All Bets"},
          {"ItemCallTurn", "Call the &Turn..."},
          {"MenuLine2", ""},
          {"ItemOptions", "&Options..."},
          {"ItemHouseRules", "House &Rules..."}}},
        {"View1",
         "&View",
         {{"ItemOdds", "&Odds"}, {"ItemStatistics", "&Statistics..."}, {"ItemZoom", "&Zoom"}}},
        {"Help1",
         "&Help",
         {{"ItemContents", "&Contents..."}, {"ItemAbout", "&About Dust Deal..."}}},
    };
    // The order on the bar matters: menu m of the bar is compared with entry m of the table, so
    // the size is asserted first to keep bar[m] in range.
    const QList<QAction*> bar = board().menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    for (std::size_t m = 0; m < cases.size(); ++m) {
        const MenuItemCase& expected = cases[m];
        QMenu* menu = control<QMenu>(expected.menu);
        ASSERT_NE(menu, nullptr);
        // The menu found by its object name must be the very one hanging at this place of the bar,
        // not a second menu of the same name.
        EXPECT_EQ(bar[m]->menu(), menu);
        EXPECT_EQ(menu->title(), QString::fromUtf8(expected.menuTitle));
        const QList<QAction*> items = menu->actions();
        // This is an assertion and not an expectation because the loop below indexes
        // expected.items by the menu's own length. A longer menu would read past the end of the
        // vector.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.items.size())) << expected.menu;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [name, text] = expected.items[i];
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(name));
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(text));
            // F1 is the desktop's help key; no other item has a shortcut, but for the zoom's
            // own items in its submenu.
            const QKeySequence shortcut = std::string_view(name) == "ItemContents"
                                              ? QKeySequence(QKeySequence::HelpContents)
                                              : QKeySequence();
            EXPECT_EQ(items[i]->shortcut(), shortcut) << name;
            // An empty expected text marks a separator, so MenuLine1 and MenuLine2 must be
            // separators and every other item must not be one.
            EXPECT_EQ(items[i]->isSeparator(), *text == '\0') << name;
            if (items[i]->isSeparator()) {
                EXPECT_FALSE(items[i]->isEnabled()) << name;
            }
        }
    }
}

TEST_F(BoardWindowTest, NewGameAndPlayDealThroughTheTable) {
    start();
    // The count is taken after start-up, so the check at the end measures only what New adds.
    const std::int16_t games = settings().gameCount;

    control<QPushButton>("ButtonTurn")->click();
    // A turn takes two cards: the position goes from 0, the soda, to 2, and Deck[1] and Deck[2]
    // are the cards shown.
    EXPECT_EQ(board().table().state().DeckPosition, 2);
    EXPECT_EQ(control<QLabel>("LabelPlayer")->text(), QStringLiteral("Player"));
    EXPECT_TRUE(control("ImageBanker")->isVisible());
    // No bet was placed, so the turn leaves the stack at 100, and the log holds just these two
    // lines.
    EXPECT_EQ(board().gameLog().lines(), QStringList({QStringLiteral("Tin player starts 100"),
                                                      QStringLiteral("Tin player ends 100")}));

    control<QAction>("ItemNew")->trigger();
    // A new game deals afresh, which puts the position back on the soda and the caption back from
    // "Player" to "Soda".
    EXPECT_EQ(board().table().state().DeckPosition, 0);
    EXPECT_EQ(control<QLabel>("LabelPlayer")->text(), QStringLiteral("Soda"));
    EXPECT_EQ(settings().gameCount, games + 1);
}

}  // namespace
}  // namespace dd::test
