// SPDX-License-Identifier: MIT
// View, Odds: a window beside the board with the exact chances of the next turn for every spot
// and every call of the turn, the current seat's bets marked.
#pragma once

#include "board_requests.h"
#include "next_turn_odds.h"
#include "types.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QTableWidget;

namespace dd {

class Table;

class OddsWindow : public QWidget {
    Q_OBJECT
public:
    OddsWindow(const Table& table, QWidget* board);

    // Brings the window up to date with the table; nothing while it is hidden.
    void follow();

    QTableWidget* spotTable() const { return spots_; }
    QTableWidget* callTable() const { return calls_; }

signals:
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildSpotTable();
    void showOdds(const NextTurnOdds& odds);
    void showCalls(const NextTurnOdds& odds);
    // Whether any spot's mark changed.
    bool markBets();
    void placeBesideBoard();
    void widenForLaterTexts();

    const Table& table_;
    QWidget* board_;
    QLabel* status_ = nullptr;
    QLabel* marked_ = nullptr;
    QTableWidget* spots_ = nullptr;
    QLabel* callTitle_ = nullptr;
    QTableWidget* calls_ = nullptr;
    // The cards left when the odds were last shown: new odds only after a turn or a deal.
    std::optional<RankCounts> shownCardsLeft_;
    bool placed_ = false;
};

}  // namespace dd
