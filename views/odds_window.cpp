// SPDX-License-Identifier: MIT
// View, Odds: what the next turn holds for every spot and call, from the cards left.

#include "odds_window.h"

#include "betting_layout.h"
#include "cell_table.h"
#include "column_fitter.h"
#include "odds_texts.h"
#include "table.h"
#include "table_cells.h"
#include "text_cell_delegate.h"
#include "window_placement.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dd {
namespace {

// Shows the odds of the next turn in two tables, one row per spot and one per call. follow()
// drives it: it works out odds_ again only if the cards left or the cat-hop payout differ from
// those last shown, then marks the current seat's bets and call from that stored result, publishes
// the cells and fits the columns. So odds_ must be filled before the marking steps, and row n of
// the calls table must stand for entry n of odds_.calls. Clearing shownCardsLeft_ forces a full
// rewrite.
enum SpotColumn { kSpotName, kDecided, kWinIfDecided, kEdge, kYourBet, kExpected, kHock };
constexpr int kSpotColumns = 7;
enum CallColumn { kCallOrder, kCallChance, kCallPays, kCallPer100, kYourStake };
constexpr int kCallColumns = 5;
constexpr int kGap = 8;
constexpr int kWidestBet = 99999;  // wider than any bet an evening builds

QTableWidget* newTable(QWidget* parent, const char* name, const QStringList& headers) {
    auto* table = new CellTable(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setItemDelegate(
        new TextCellDelegate(table, TextCellDelegate::GridLines::BesideEachCell));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return table;
}

QLabel* newNote(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// What a table takes to show every column whole, beside its vertical scroll bar: the spots'
// table has one at any height short of the screen's.
int wholeWidth(const QTableWidget& table) {
    // The header's length is the sum of its column widths. The scroll bar counts by its size hint,
    // so its room is kept even while it is not showing, and the frame counts once for each side.
    return table.horizontalHeader()->length() + table.verticalScrollBar()->sizeHint().width() +
           2 * table.frameWidth();
}

QString paysText(std::int32_t odds) {
    return OddsWindow::tr("%1 to 1").arg(odds);
}

}  // namespace

OddsWindow::OddsWindow(const Table& table, QWidget* board)
    : QWidget(board, Qt::Window), table_(table), board_(board) {
    setObjectName(QStringLiteral("OddsWindow"));
    setWindowTitle(tr("Odds"));
    status_ = newNote(this, "LabelOddsStatus");
    marked_ = newNote(this, "LabelOddsMarked");
    exact_ = new QCheckBox(tr("&Exact fractions"), this);
    exact_->setObjectName(QStringLiteral("CheckExactFractions"));
    buildSpotTable();
    auto* key = newNote(
        this, "LabelOddsKey",
        tr("Decided: the chance that the next turn decides the spot. Win if decided: a plain "
           "bet's chance to win once it is decided. Bank's edge: what the bank keeps of a decided "
           "bet, per 100 checks, a split taking half. Expected: what your bet gains or loses at "
           "the next turn, in checks, an odd check of a split going to the bank. Hock: the chance "
           "that the rank is the last card in the box."));
    auto* copper = newNote(this, "LabelOddsCopper",
                           tr("A copper reverses the bet but not the edge: a coppered bet wins "
                              "where a plain one loses, and the bank keeps the same share."));
    callTitle_ =
        new QLabel(tr("Calling the turn: the player's card, the banker's card, the hock"), this);
    calls_ = newTable(this, "TableCalls",
                      {tr("Call"), tr("Chance"), tr("Pays"), tr("Per 100"), tr("Your stake")});
    calls_->setAccessibleName(tr("Odds of each call of the turn"));
    // Room for the header, six rows and 16 pixels to spare: three cards can be drawn in at most
    // six orders. The cap leaves further height to the spots' table, which has the layout's only
    // stretch.
    calls_->setMaximumHeight(calls_->horizontalHeader()->sizeHint().height() +
                             6 * calls_->verticalHeader()->defaultSectionSize() + 2 * kGap);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(marked_);
    layout->addWidget(exact_);
    layout->addWidget(spots_, 1);
    layout->addWidget(key);
    layout->addWidget(copper);
    layout->addWidget(callTitle_);
    layout->addWidget(calls_);
    // The cells and fitters need both tables to exist, and reserveForLaterTexts() needs both
    // fitters, so this order matters.
    callCells_ = std::make_unique<TableCells>(*calls_);
    spotColumns_ = new ColumnFitter(*spots_);
    callColumns_ = new ColumnFitter(*calls_);
    reserveForLaterTexts();
    resize(640, 640);
    layout->activate();
    connect(exact_, &QCheckBox::toggled, this, [this] {
        // follow() compares only the cards left and the payout, neither of which changes with the
        // tick box. Without the reset the odds would stay in the old notation.
        shownCardsLeft_.reset();
        follow();
    });
}

void OddsWindow::buildSpotTable() {
    spots_ = newTable(this, "TableOdds",
                      {tr("Spot"), tr("Decided"), tr("Win if decided"), tr("Bank's edge"),
                       tr("Your bet"), tr("Expected"), tr("Hock")});
    spots_->setAccessibleName(tr("Odds of the next turn for each spot"));
    spots_->setRowCount(kSpotCount);
    spotCells_ = std::make_unique<TableCells>(*spots_);
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        spotCells_->setText(spot, kSpotName, QString::fromStdString(SpotName(spot)));
        // The rows are fixed for the window's life, so the names are written once here. The other
        // columns start blank and are filled by follow(). The loop relies on kDecided coming right
        // after the name column.
        for (int column = kDecided; column < kSpotColumns; ++column) {
            spotCells_->setText(spot, column, {});
        }
    }
}

// Defined here, where TableCells is a complete type: the header only declares it, and the
// unique_ptr members need the whole type to delete it.
OddsWindow::~OddsWindow() = default;

void OddsWindow::follow() {
    if (!isVisible()) {
        return;
    }
    // A new set of texts for each update, because the choice between decimals and fractions is
    // fixed when it is made.
    OddsTexts texts(exact_->isChecked());
    const RankCounts left = cardsLeft(table_.state().CaseCounts);
    const CatHopPayout catHop = table_.settings().houseRules.catHopPayout;
    // An empty optional differs from any value, so the first call and each call after a reset take
    // this branch.
    if (shownCardsLeft_ != left || shownCatHop_ != catHop) {
        shownCardsLeft_ = left;
        shownCatHop_ = catHop;
        odds_ = oddsOfNextTurn(left, catHop);
        showOdds(texts);
        showCalls(texts);
    }
    // Done on every call, outside the test above, because bets, calls and the current seat can
    // change while the cards left stay the same.
    markBets(texts);
    markCall();
    spotCells_->publish();
    callCells_->publish();
    if (fitColumns()) {
        showEveryColumn();
    }
}

void OddsWindow::showOdds(OddsTexts& texts) {
    if (!odds_.turnLeft) {
        status_->setText(tr("The deal is over: Play deals anew."));
    } else {
        // Ordered pairs: any card left can come first and any of the others second, so 49 cards
        // give 49 * 48 = 2352.
        const int pairs = odds_.cardsLeft * (odds_.cardsLeft - 1);
        // tr() fills in %n from the count, which leaves %2 as the lowest place marker, the one
        // that arg() replaces.
        status_->setText(
            tr("Next turn: %n cards left, %2 ordered pairs of cards.", nullptr, odds_.cardsLeft)
                .arg(pairs));
    }
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const SpotOdds& s = odds_.spots[spot];
        TableCells& cells = *spotCells_;
        if (odds_.turnLeft) {
            cells.setText(spot, kDecided, texts.chance(s.decided), texts.fraction(s.decided));
        } else {
            cells.setText(spot, kDecided, {});
        }
        // A spot the turn cannot decide has no chance to win once decided, and no edge.
        if (odds_.turnLeft && s.decided != Fraction{}) {
            cells.setText(spot, kWinIfDecided, texts.chance(s.winIfDecided),
                          texts.fraction(s.winIfDecided));
            cells.setText(spot, kEdge, texts.amount(s.edgePer100), texts.fraction(s.edgePer100));
        } else {
            cells.setText(spot, kWinIfDecided, {});
            cells.setText(spot, kEdge, {});
        }
        // Only ranks have an entry in odds_.hock, so the first test also keeps the index in range.
        // The second asks for cards, not for a turn: a rank's chance stays visible after the last
        // turn if cards remain.
        if (spot < kRankCount && odds_.cardsLeft > 0) {
            const Fraction& hock = odds_.hock[spot];
            cells.setText(spot, kHock, texts.chance(hock), texts.fraction(hock));
        } else {
            cells.setText(spot, kHock, {});
        }
    }
}

void OddsWindow::showCalls(OddsTexts& texts) {
    const bool any = !odds_.calls.empty();
    callTitle_->setVisible(any);
    calls_->setVisible(any);
    // Rows follow odds_.calls one for one, and markCall() uses a row number as an index into it.
    // With no calls the table has no rows and both loops do nothing.
    calls_->setRowCount(static_cast<int>(odds_.calls.size()));
    for (int row = 0; row < calls_->rowCount(); ++row) {
        const CallChance& call = odds_.calls[static_cast<std::size_t>(row)];
        TableCells& cells = *callCells_;
        cells.setText(row, kCallOrder, QString::fromStdString(callText(call.order)));
        cells.setText(row, kCallChance, texts.chance(call.chance), texts.fraction(call.chance));
        cells.setText(row, kCallPays, paysText(call.odds));
        cells.setText(row, kCallPer100, texts.signedAmount(call.per100),
                      texts.fraction(call.per100));
    }
}

// Rewrites the bet, the expected result and the bold type of every spot, so a spot whose bet has
// gone, or that only another seat has bet on, loses its old mark.
void OddsWindow::markBets(OddsTexts& texts) {
    const Seat seat = table_.state().CurrentSeat;
    marked_->setText(
        tr("Marked: the %1 player's bets.").arg(QString::fromStdString(SeatColourName(seat))));
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const std::int32_t bet = table_.ledger().Bets[seat][spot];
        const bool present = bet > 0;
        // The copper is looked at only where there is a bet, so a copper set on an empty spot
        // shows nothing.
        const bool coppered = present && table_.ledger().Coppered[seat][spot];
        QString text;
        QString expected;
        QString expectedExact;
        if (present) {
            text = coppered ? tr("%1 coppered").arg(bet) : QString::number(bet);
            // With no turn to come the bet is still shown, but its expected result stays blank.
            if (odds_.turnLeft) {
                const Fraction result =
                    expectedResult(odds_.spots[spot], bet, coppered, table_.settings().betMode);
                expected = texts.signedAmount(result);
                expectedExact = texts.fraction(result);
            }
        }
        spotCells_->setText(spot, kYourBet, text);
        spotCells_->setText(spot, kExpected, expected, expectedExact);
        spotCells_->setRowBold(spot, present);
    }
}

void OddsWindow::markCall() {
    const TurnCall& call = table_.CallOf(table_.state().CurrentSeat);
    for (int row = 0; row < calls_->rowCount(); ++row) {
        // A call that is not standing marks no row, whatever order it holds. The stake is blanked
        // in the other rows, which clears the mark of an earlier call or seat.
        const bool own =
            call.standing && odds_.calls[static_cast<std::size_t>(row)].order == call.order;
        callCells_->setText(row, kYourStake, own ? QString::number(call.stake) : QString());
        callCells_->setRowBold(row, own);
    }
}

void OddsWindow::reserveForLaterTexts() {
    QStringList names;
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        names << QString::fromStdString(SpotName(spot));
    }
    spotColumns_->reserve(kSpotName, names, true);
    // The same translated words that markBets() writes, with the largest bet allowed for: "99999
    // coppered" in English.
    spotColumns_->reserve(kYourBet, {tr("%1 coppered").arg(kWidestBet)}, true);
    // Each rank three times: the widest of these is as wide as any order of three cards.
    QStringList orders;
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        orders << QString::fromStdString(callText({rank, rank, rank}));
    }
    callColumns_->reserve(kCallOrder, orders, false);
}

// Every column as wide as its widest text, after every change: a column fitted once would cut
// a longer text that comes later.
bool OddsWindow::fitColumns() {
    // Both results are taken before they are joined: written as one expression, || would skip the
    // calls' fit whenever a spot column had changed.
    const bool spots = spotColumns_->fit();
    const bool calls = callColumns_->fit();
    return spots || calls;
}

void OddsWindow::showEveryColumn() {
    // The tables stand one above the other, so the wider one decides, not their sum. A hidden
    // calls table takes no part.
    int tables = wholeWidth(*spots_);
    if (!calls_->isHidden()) {
        tables = std::max(tables, wholeWidth(*calls_));
    }
    const QMargins margins = layout()->contentsMargins();
    widenInsideScreen(*this, tables + margins.left() + margins.right());
}

void OddsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Makes each showing write everything anew, as follow() does nothing while the window is
    // hidden.
    shownCardsLeft_.reset();
    follow();
    // Only the first showing places the window, so later ones leave it where the player put it.
    // The widening comes after follow(), when the columns have their texts, and before the
    // placing, which needs the final width. It is called here outright because follow() widens
    // only when a column has changed.
    if (!placed_) {
        showEveryColumn();
        placeBesideBoard();
    }
    emit shownChanged(true);
}

void OddsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

void OddsWindow::placeBesideBoard() {
    placed_ = true;
    // The frame's geometry takes in the title bar and borders. A QRect's right() is its last pixel
    // inside: a board at 100 and 600 wide ends at 699, so the window is asked to start at 707.
    const QRect board = board_->frameGeometry();
    // Beside a maximised board there is no room: the window then lies over its edge.
    moveInsideScreen(*this, QPoint(board.right() + kGap, board.top()), *board_);
}

}  // namespace dd
