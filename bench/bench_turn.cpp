// SPDX-License-Identifier: MIT
// Times one full turn: seven seated seats, each with a bet on every spot, in each bet mode.

#include "silent_board.h"
#include "table.h"
#include "table_set_up.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace dd::bench {
namespace {

constexpr std::int32_t kBetPerSpot = 10;
constexpr std::int32_t kChecksInHand = 1'000'000;

void BM_PlayTurn(benchmark::State& state) {
    SilentBoard board;
    std::uint32_t seed = 1;
    Table table{board, [&seed] { return seed++; }};
    GameSettings& settings = TableSetUp(table).settings();
    settings.seatOccupied.fill(true);
    settings.betMode = static_cast<BetMode>(state.range(0));
    table.StartDeal();

    for (auto _ : state) {
        // Settlement takes decided bets off the layout and the deal runs out after 25 turns,
        // so every turn starts from a full layout early in a fresh deal.
        state.PauseTiming();
        TableSetUp fullTable(table);
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            fullTable.ledger().Bets[seat].fill(kBetPerSpot);
            fullTable.purse(seat).Checks = kChecksInHand;
        }
        if (table.state().DeckPosition >= 50) {
            table.StartDeal();
        }
        state.ResumeTiming();

        table.PlayTurn();
        benchmark::DoNotOptimize(table.ledger());
    }
}

BENCHMARK(BM_PlayTurn)->ArgName("mode")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dd::bench

BENCHMARK_MAIN();
