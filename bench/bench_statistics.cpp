// SPDX-License-Identifier: MIT
// Times one turn's update of the statistics window, shown offscreen, after 10,000 turns of
// seven seats are already recorded and plotted: the record, the plot, the table and the repaint.

#include "night_record.h"
#include "silent_board.h"
#include "statistics_window.h"
#include "table.h"
#include "table_set_up.h"
#include "worth_plot.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace dd::bench {
namespace {

constexpr int kTurnsRecorded = 10'000;
constexpr std::int32_t kBetPerSpot = 10;
constexpr std::int32_t kChecksInHand = 1'000'000;

// Every seat backs every spot, so each turn moves every seat's worth.
void playOneTurn(Table& table, NightRecord& night) {
    if (table.state().DeckPosition >= 50) {
        table.StartDeal();
    }
    TableSetUp fullTable(table);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        fullTable.ledger().Bets[seat].fill(kBetPerSpot);
        fullTable.purse(seat).Checks = kChecksInHand;
    }
    table.PlayTurn();
    night.recordTurn(table);
}

void BM_StatisticsUpdate(benchmark::State& state) {
    SilentBoard board;
    std::uint32_t seed = 1;
    Table table{board, [&seed] { return seed++; }};
    TableSetUp(table).settings().seatOccupied.fill(true);
    table.StartDeal();
    NightRecord night;
    for (int turn = 0; turn < kTurnsRecorded; ++turn) {
        playOneTurn(table, night);
    }
    QWidget boardWindow;
    StatisticsWindow window(night, table, &boardWindow);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        playOneTurn(table, night);
        state.ResumeTiming();

        window.follow();
        QApplication::processEvents();
    }
    state.counters["points"] = static_cast<double>(window.plot()->line(0).size()) * kSeatCount;
}

BENCHMARK(BM_StatisticsUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dd::bench

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::vector<char*> qtArguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    qtArguments.push_back(platformOption);
    qtArguments.push_back(platformName);
    int qtArgumentCount = static_cast<int>(qtArguments.size());
    QApplication application(qtArgumentCount, qtArguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
