// SPDX-License-Identifier: MIT
// The busiest table the board meets: seven seated seats, each betting on every spot.
#include "full_table.h"

#include "form_board.h"
#include "game_settings.h"
#include "table_set_up.h"

#include <QApplication>
#include <QPushButton>

#include <cstdint>

namespace dd::bench {
namespace {

// With seven seats on 54 spots, this puts 7 x 54 x 10 = 3780 checks on the layout.
constexpr std::int32_t kBetPerSpot = 10;
constexpr std::int32_t kChecksInHand = 1'000'000;
// The deal's last turn draws cards 50 and 51.
constexpr std::int32_t kLastTurnPosition = 50;

}  // namespace

void seatEverySeat(FormBoard& board) {
    SavedTable seating{board.table().settings(), board.table().purses()};
    // Only the occupied flags differ from the table's present settings; the purses go back as they
    // were read.
    seating.settings.seatOccupied.fill(true);
    board.restoreSaved(seating);
}

void betOnEverySpot(FormBoard& board) {
    Table& table = board.table();
    if (table.state().DeckPosition >= kLastTurnPosition) {
        table.StartDeal();
    }
    TableSetUp fullTable(table);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // The bets go straight into the ledger, past the board's own betting, so the redraws at
        // the end have to be asked for here.
        fullTable.ledger().Bets[seat].fill(kBetPerSpot);
        fullTable.purse(seat).Checks = kChecksInHand;
    }
    board.RedrawAllSpots();
    board.UpdatePullItems();
}

void playEvening(FormBoard& board, int turns) {
    constexpr int kTurnsBetweenPaints = 50;
    // Found by its object name, so the board's Play button must keep the name ButtonTurn.
    auto* play = board.findChild<QPushButton*>(QStringLiteral("ButtonTurn"));
    Table& table = board.table();
    for (int turn = 0; turn < turns; ++turn) {
        if (table.state().DeckPosition >= kLastTurnPosition) {
            table.StartDeal();
        }
        TableSetUp bets(table);
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            // The seat's number serves as its spot: seat 0 bets on spot 0, seat 6 on spot 6.
            bets.ledger().Bets[seat][static_cast<std::size_t>(seat)] = kBetPerSpot;
            bets.purse(seat).Checks = kChecksInHand;
        }
        play->click();
        // With 120 turns, events run after turns 0, 50 and 100, and once more after the loop.
        if (turn % kTurnsBetweenPaints == 0) {
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
}

}  // namespace dd::bench
