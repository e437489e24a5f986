// SPDX-License-Identifier: MIT
// A table on a recording board with a fixed shuffle seed, and helpers to stack a turn's cards.
#pragma once

#include "game_settings.h"
#include "recording_board.h"
#include "table.h"
#include "table_set_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace dd::test {

inline constexpr std::uint32_t kFixedSeed = 4242;

class TableTest : public ::testing::Test {
protected:
    RecordingBoard board;
    Table table{board, [] { return kFixedSeed; }};
    TableSetUp tableSetUp{table};
    GameSettings& settings = tableSetUp.settings();

    // Moves `card` to deck position `position` by a swap, so the deck stays a permutation.
    void placeCard(int position, Card card) {
        auto& deck = tableSetUp.state().Deck;
        std::iter_swap(deck.begin() + position, std::find(deck.begin(), deck.end(), card));
    }

    // The next PlayTurn draws these two cards.
    void stackNextTurn(Card player, Card banker) {
        placeCard(table.state().DeckPosition + 1, player);
        placeCard(table.state().DeckPosition + 2, banker);
    }

    void seatOnly(std::initializer_list<Seat> seats) {
        settings.seatOccupied.fill(false);
        for (const Seat seat : seats) {
            settings.seatOccupied[seat] = true;
        }
    }
};

}  // namespace dd::test
