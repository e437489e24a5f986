// SPDX-License-Identifier: MIT
// Times the odds of the next turn from one position: all 54 spots with their chances, edges and
// the hock, every call of the turn when three cards are left, and the expected result of a bet
// on every spot as the odds window shows them.

#include "next_turn_odds.h"

#include <benchmark/benchmark.h>

namespace dd::bench {
namespace {

// A box early in a deal, and one before the last turn with the calls of three ranks.
RankCounts position(int cardsLeft) {
    RankCounts left{};
    if (cardsLeft == 3) {
        left[0] = left[4] = left[12] = 1;
        return left;
    }
    left.fill(4);
    left[7] = 3;  // the soda
    return left;
}

void BM_OddsOfNextTurn(benchmark::State& state) {
    const RankCounts left = position(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        NextTurnOdds odds = oddsOfNextTurn(left, CatHopPayout::TwoToOne);
        for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
            Fraction expected =
                expectedResult(odds.spots[spot], 5, spot % 2 == 1, BetMode::Collect);
            benchmark::DoNotOptimize(expected);
        }
        benchmark::DoNotOptimize(odds);
    }
}

BENCHMARK(BM_OddsOfNextTurn)->ArgName("cards_left")->Arg(51)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dd::bench

BENCHMARK_MAIN();
