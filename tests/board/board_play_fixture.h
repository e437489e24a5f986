// SPDX-License-Identifier: MIT
// Playing the real board: mouse clicks on its controls, keys through its window, what it shows.
#pragma once

#include "board_window_fixture.h"
#include "game_log.h"
#include "spot_display.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <string>

namespace dd::test {

// The ranks' spot keys, indexed by Rank.
inline constexpr Qt::Key kRankKeys[kRankCount] = {
    Qt::Key_A, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
    Qt::Key_8, Qt::Key_9, Qt::Key_T, Qt::Key_J, Qt::Key_Q, Qt::Key_K,
};

class BoardPlayTest : public BoardWindowTest {
protected:
    // Starts the program on a valid settings file with these seats, standard bet and mode.
    void startWith(const std::string& seatSections, int standardBet = 2, int betMode = 0) {
        program.reset();
        writeSettings("[Nevada]\nfowl=teal\nfritter=1\nfriend=" + std::to_string(standardBet) +
                      "\nfirkin=" + std::to_string(betMode) + "\n" + seatSections);
        start();
        prompts.clear();
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void click(const char* name) { click(control(name)); }
    void clickCoin(SpotIndex spot) { click(board().spotDisplay().coin(spot)); }
    void clickAmount(SpotIndex spot) { click(board().spotDisplay().amount(spot)); }
    void clickStack(Seat seat) { click(board().spotDisplay().stackImage(seat)); }
    void clickStackLabel(Seat seat) { click(board().spotDisplay().stackLabel(seat)); }
    void clickMenu(const char* item) { control<QAction>(item)->trigger(); }

    // A key as the keyboard gives it: through the window to whichever control has the focus.
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(board().windowHandle(), key, modifiers);
    }
    void focus(const char* name) {
        control(name)->setFocus();
        ASSERT_EQ(board().focusWidget(), control(name));
    }

    const BetsLedger& ledger() { return board().table().ledger(); }
    const SeatPurse& purse(Seat seat) { return board().table().purses()[seat]; }
    QStringList logLines() { return board().gameLog().lines(); }
    QStringList lastLogLines(int count) {
        const QStringList lines = logLines();
        return lines.mid(lines.size() - count);
    }
    QString stackText(Seat seat) { return board().spotDisplay().stackLabel(seat)->text(); }
    QString amountText(SpotIndex spot) { return board().spotDisplay().amount(spot)->text(); }

    // The betting mode as the board shows it, in one line: the placing flag, copper mode,
    // cursor, visible mode button, LabelPull, ItemPullBets and whether the pull items work.
    std::string modes() {
        const bool placeShown = control("ButtonPlace")->isVisible();
        const bool pullShown = control("ButtonPull")->isVisible();
        std::string text = board().table().state().PlacingMode ? "placing" : "pulling";
        text += board().bettingControls().CopperMode() ? " armed" : " unarmed";
        text +=
            " cursor " + std::to_string(static_cast<int>(board().bettingControls().cursorNumber()));
        text += placeShown == pullShown ? " both buttons?"
                                        : (placeShown ? " ButtonPlace" : " ButtonPull");
        text += " " + control<QLabel>("LabelPull")->text().toStdString();
        text += " " + control<QAction>("ItemPullBets")->text().toStdString();
        const bool betsOn = control<QAction>("ItemPullBets")->isEnabled();
        const bool allOn = control<QAction>("ItemPullAll")->isEnabled();
        text += betsOn == allOn ? (betsOn ? " items on" : " items off") : " items differ?";
        return text;
    }
};

}  // namespace dd::test
