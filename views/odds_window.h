// SPDX-License-Identifier: MIT
// View, Odds: a window beside the board with what a player needs to decide at the next turn,
// for every spot and every call of the turn, the current seat's bets and call marked.
#pragma once

#include "house_rules.h"
#include "next_turn_odds.h"
#include "types.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace dd {

class ColumnFitter;
class OddsTexts;
class Table;
class TableCells;

class OddsWindow : public QWidget {
    Q_OBJECT
public:
    OddsWindow(const Table& table, QWidget* board);
    ~OddsWindow() override;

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
    void showOdds(OddsTexts& texts);
    void showCalls(OddsTexts& texts);
    void markBets(OddsTexts& texts);
    void markCall();
    // Room for the texts a column shows only later: a marked row, a large coppered bet, a call.
    void reserveForLaterTexts();
    // True when a column's width changed.
    bool fitColumns();
    // Widens the window, as far as the screen allows, once its columns no longer fit.
    void showEveryColumn();
    void placeBesideBoard();

    const Table& table_;
    QWidget* board_;
    QLabel* status_ = nullptr;
    QLabel* marked_ = nullptr;
    QCheckBox* exact_ = nullptr;
    QTableWidget* spots_ = nullptr;
    QLabel* callTitle_ = nullptr;
    QTableWidget* calls_ = nullptr;
    NextTurnOdds odds_;
    // What the odds were last worked out from: new odds only after a turn, a deal or a change
    // of the house's cat-hop payout.
    std::optional<RankCounts> shownCardsLeft_;
    CatHopPayout shownCatHop_ = CatHopPayout::TwoToOne;
    bool placed_ = false;
    std::unique_ptr<TableCells> spotCells_;
    std::unique_ptr<TableCells> callCells_;
    ColumnFitter* spotColumns_ = nullptr;  // kept by its table
    ColumnFitter* callColumns_ = nullptr;
};

}  // namespace dd
