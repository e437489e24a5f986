// SPDX-License-Identifier: MIT
// View, Odds: the chances of the next turn for every spot and call, from the cards left.

#include "odds_window.h"

#include "betting_layout.h"
#include "table.h"
#include "text_cell_delegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dd {
namespace {

// Shows the odds of the next turn in two tables and marks the current seat's bets. Updates go
// through follow(), which compares the cards left with those last shown, computes new odds only
// when they differ, and hands the one result to showOdds and showCalls; markBets runs on each
// update of a visible window. Showing the window calls follow() itself, and the first showing then
// fits the columns and places the window. The spot table's cells are made once and rewritten,
// while the call table's row count follows the calls.
enum SpotColumn { kSpotName, kWin, kLose, kSplit, kNoAction, kPlain, kCoppered, kYourBet };
constexpr int kSpotColumns = 8;
// As with the spot columns, the values index the header list given to newTable, so a new column
// must be added to the enum, the count and the headers in the same place.
enum CallColumn { kCallOrder, kCallChance, kCallPer100 };
constexpr int kCallColumns = 3;
constexpr int kGap = 8;
constexpr int kWidestBet = 99999;  // wider than any bet an evening builds

// A whole number drops its denominator, so 3/1 reads "3". Nothing is reduced here: 4/2 would read
// "4/2".
QString fractionText(const Fraction& fraction) {
    if (fraction.denominator == 1) {
        return QString::number(fraction.numerator);
    }
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

// The expected result as a decimal with a sign, written as the player's locale writes
// numbers (a decimal comma in German, Spanish and French); the exact fraction in the tool-tip.
QString per100Text(double per100) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The sign is taken from the value and the digits from its magnitude, so -2.5 gives a minus
    // and "2.50" in an English locale, and zero gets a plus. A tiny loss such as -0.001 still
    // shows its minus before "0.00".
    const QString sign = std::signbit(per100) ? locale.negativeSign() : locale.positiveSign();
    return sign + locale.toString(std::abs(per100), 'f', 2);
}

void setPer100(QTableWidgetItem& item, const Fraction& per100) {
    item.setText(per100Text(toDouble(per100)));
    item.setToolTip(fractionText(per100));
}

// A column fitted when the window first shows is widened for the texts it may show later, in
// the font it shows them in: a marked bet's bold row, a coppered bet, the calls of the last turn.
void widenColumnFor(QTableWidget& table, int column, const QStringList& texts, bool bold) {
    QFont font = table.font();
    font.setBold(bold);
    const QFontMetrics metrics(font);
    // Room on both sides of the text: the style's focus frame margin plus one pixel, twice.
    const int margins =
        2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    QHeaderView* header = table.horizontalHeader();
    // The column only ever grows: at 80 pixels, with a widest text of 90 and margins of 6, it
    // becomes 96; at 120 it stays.
    header->resizeSection(column, std::max(header->sectionSize(column), widest + margins));
}

// Each rank three times: the widest of these is as wide as any order of three cards.
QStringList everyRankThrice() {
    QStringList texts;
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        texts << QString::fromStdString(callText({rank, rank, rank}));
    }
    return texts;
}

// Gives the cell's item, making it on first use; the table owns it. Later calls return the same
// item, so its alignment and font last while its text changes. The first column keeps the default
// alignment, the others are right-aligned for numbers.
QTableWidgetItem* cellAt(QTableWidget& table, int row, int column) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (column != 0) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        table.setItem(row, column, item);
    }
    return item;
}

QTableWidget* newTable(QWidget* parent, const char* name, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setItemDelegate(new TextCellDelegate(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Fitted to the texts once they are first shown: fitting after every change costs a turn
    // more than the odds do.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return table;
}

}  // namespace

// The board is the parent, so it deletes this window, while Qt::Window keeps it a separate
// top-level window. The table is held by reference and must outlive it. The labels and cells that
// depend on the game stay empty until follow() first runs.
OddsWindow::OddsWindow(const Table& table, QWidget* board)
    : QWidget(board, Qt::Window), table_(table), board_(board) {
    setObjectName(QStringLiteral("OddsWindow"));
    setWindowTitle(tr("Odds"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelOddsStatus"));
    marked_ = new QLabel(this);
    marked_->setObjectName(QStringLiteral("LabelOddsMarked"));
    buildSpotTable();
    callTitle_ =
        new QLabel(tr("Calling the turn: the banker's card, the player's card, the hock"), this);
    calls_ = newTable(this, "TableCalls", {tr("Call"), tr("Chance"), tr("Per 100")});
    calls_->setAccessibleName(tr("Odds of each call of the turn"));
    // Caps the height at the header, six default rows and 16 pixels, leaving the spare height to
    // the spot table, which has the stretch.
    calls_->setMaximumHeight(calls_->horizontalHeader()->sizeHint().height() +
                             6 * calls_->verticalHeader()->defaultSectionSize() + 2 * kGap);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(marked_);
    layout->addWidget(spots_, 1);
    layout->addWidget(callTitle_);
    layout->addWidget(calls_);
    resize(620, 560);
    layout->activate();
}

void OddsWindow::buildSpotTable() {
    spots_ = newTable(this, "TableOdds",
                      {tr("Spot"), tr("Win"), tr("Lose"), tr("Split"), tr("No action"),
                       tr("Plain per 100"), tr("Coppered per 100"), tr("Your bet")});
    spots_->setAccessibleName(tr("Odds of the next turn for each spot"));
    spots_->setRowCount(kSpotCount);
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        cellAt(*spots_, spot, kSpotName)->setText(QString::fromStdString(SpotName(spot)));
        for (int column = kWin; column < kSpotColumns; ++column) {
            cellAt(*spots_, spot, column);
        }
    }
}

// Returning early while hidden loses nothing: shownCardsLeft_ still holds what the cells show, so
// the next showing finds the difference.
void OddsWindow::follow() {
    if (!isVisible()) {
        return;
    }
    bool changed = false;
    {
        // Each cell's change would reach the table and a screen reader on its own; they hear of
        // the new cells once, below. Turning the table's updates off instead would repaint its
        // scroll bar and headers as well, which cost more than the cells.
        const QSignalBlocker oneChange(spots_->model());
        const RankCounts left = cardsLeft(table_.state().CaseCounts);
        // The optional is empty before the first update and so differs from any count, which makes
        // the first showing compute the odds.
        if (shownCardsLeft_ != left) {
            shownCardsLeft_ = left;
            const NextTurnOdds odds = oddsOfNextTurn(left);
            showOdds(odds);
            showCalls(odds);
            changed = true;
        }
        // markBets() stands on the left so that it runs even when the odds have changed; the other
        // way round, || would skip it.
        changed = markBets() || changed;
    }
    // The blocker's scope has ended by here; inside it this signal would be swallowed too.
    if (changed) {
        QAbstractItemModel* cells = spots_->model();
        emit cells->dataChanged(cells->index(0, 0),
                                cells->index(cells->rowCount() - 1, cells->columnCount() - 1));
    }
}

void OddsWindow::showOdds(const NextTurnOdds& odds) {
    if (!odds.turnLeft) {
        status_->setText(tr("The deal is over: Play deals anew."));
    } else {
        // The order of the two cards counts: 49 cards left give 49 * 48 = 2352 pairs.
        const int pairs = odds.cardsLeft * (odds.cardsLeft - 1);
        // tr() fills %n from the count, and arg() then fills the lowest marker remaining, %2.
        status_->setText(
            tr("Next turn: %n cards left, %2 ordered pairs of cards.", nullptr, odds.cardsLeft)
                .arg(pairs));
    }
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const SpotOdds& s = odds.spots[spot];
        const bool shown = odds.turnLeft;
        cellAt(*spots_, spot, kWin)->setText(shown ? fractionText(s.win) : QString());
        cellAt(*spots_, spot, kLose)->setText(shown ? fractionText(s.lose) : QString());
        cellAt(*spots_, spot, kSplit)->setText(shown ? fractionText(s.split) : QString());
        cellAt(*spots_, spot, kNoAction)->setText(shown ? fractionText(s.noAction) : QString());
        setPer100(*cellAt(*spots_, spot, kPlain), s.plainPer100);
        setPer100(*cellAt(*spots_, spot, kCoppered), s.copperedPer100);
        // Must follow setPer100, which has just written numbers into both cells.
        if (!shown) {
            cellAt(*spots_, spot, kPlain)->setText(QString());
            cellAt(*spots_, spot, kCoppered)->setText(QString());
        }
    }
}

void OddsWindow::showCalls(const NextTurnOdds& odds) {
    const bool any = !odds.calls.empty();
    callTitle_->setVisible(any);
    calls_->setVisible(any);
    // Shrinking the table deletes the items of the dropped rows; cellAt makes new ones when rows
    // return.
    calls_->setRowCount(static_cast<int>(odds.calls.size()));
    for (int row = 0; row < calls_->rowCount(); ++row) {
        const CallChance& call = odds.calls[static_cast<std::size_t>(row)];
        cellAt(*calls_, row, kCallOrder)->setText(QString::fromStdString(callText(call.order)));
        cellAt(*calls_, row, kCallChance)->setText(fractionText(call.chance));
        setPer100(*cellAt(*calls_, row, kCallPer100), call.per100);
    }
}

bool OddsWindow::markBets() {
    const Seat seat = table_.state().CurrentSeat;
    marked_->setText(
        tr("Marked: the %1 player's bets.").arg(QString::fromStdString(SeatColourName(seat))));
    bool marksChanged = false;
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const std::int32_t bet = table_.ledger().Bets[seat][spot];
        const bool present = bet > 0;
        QString text;
        if (present) {
            text = table_.ledger().Coppered[seat][spot] ? tr("%1 coppered").arg(bet)
                                                        : QString::number(bet);
        }
        QTableWidgetItem* item = cellAt(*spots_, spot, kYourBet);
        // The text alone tells whether the row is up to date: it is empty exactly when there is no
        // bet, so equal texts also mean the right font. Coppering a bet of 5 turns "5" into "5
        // coppered" and counts as a change.
        if (item->text() == text) {
            continue;
        }
        marksChanged = true;
        item->setText(text);
        for (int column = 0; column < kSpotColumns; ++column) {
            QTableWidgetItem* cell = cellAt(*spots_, spot, column);
            QFont font = cell->font();
            font.setBold(present);
            cell->setFont(font);
        }
    }
    return marksChanged;
}

void OddsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt already counts the widget as visible here, so follow() does not return early. It must
    // come before the fitting below, which measures the texts it writes.
    follow();
    // Only the first showing fits and places the window; later ones keep the widths and position
    // the player has chosen.
    if (!placed_) {
        spots_->resizeColumnsToContents();
        calls_->resizeColumnsToContents();
        widenForLaterTexts();
        placeBesideBoard();
    }
    emit shownChanged(true);
}

void OddsWindow::widenForLaterTexts() {
    QStringList names;
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        names << QString::fromStdString(SpotName(spot));
    }
    widenColumnFor(*spots_, kSpotName, names, true);
    widenColumnFor(*spots_, kYourBet, {tr("%1 coppered").arg(kWidestBet)}, true);
    widenColumnFor(*calls_, kCallOrder, everyRankThrice(), false);
}

void OddsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

void OddsWindow::placeBesideBoard() {
    placed_ = true;
    const QRect board = board_->frameGeometry();
    // right() is the last pixel inside the frame: a board at 100, 600 wide, ends at 699, and this
    // window starts at 707.
    move(board.right() + kGap, board.top());
}

}  // namespace dd
