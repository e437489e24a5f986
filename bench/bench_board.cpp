// SPDX-License-Identifier: MIT
// Times the real board offscreen: a turn of seven seats betting on every spot, and one click
// on a spot, each with the redraws Qt paints afterwards.

#include "board_program.h"
#include "full_table.h"
#include "paint_count.h"
#include "quiet_prompts.h"
#include "spot_display.h"
#include "table_set_up.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace dd::bench {
namespace {

constexpr std::int32_t kChecksInHand = 1'000'000;

// The program as it starts, on a settings file of its own, shown on the offscreen platform.
class ShownBoard {
public:
    ShownBoard() {
        const auto settingsFile =
            std::filesystem::path(folder_.path().toStdString()) / "dustdeal.ini";
        program_ = startProgram(settingsFile, prompts_, [](int) {});
        board().show();
        // On an X server the window is drawn only once the server has mapped it.
        if (!QTest::qWaitForWindowExposed(&board())) {
            qWarning("the board window was never shown");
        }
        QApplication::processEvents();
    }

    FormBoard& board() { return *program_->board; }
    GameSettings& settings() { return TableSetUp(program_->board->table()).settings(); }

private:
    QTemporaryDir folder_;
    QuietPrompts prompts_;
    std::unique_ptr<BoardProgram> program_;
};

// Paints everything the last command marked for redrawing.
void paintPendingRedraws() {
    QApplication::processEvents();
}

// Lets the event loop wait for the given time with nothing to do, as it waits for a player.
void waitIdle(std::chrono::milliseconds pause) {
    if (pause.count() == 0) {
        return;
    }
    QEventLoop idle;
    QTimer::singleShot(pause, Qt::PreciseTimer, &idle, &QEventLoop::quit);
    idle.exec();
}

// A figure that counts no redraws would flatter the board; refuse to report it.
bool repaints(benchmark::State& state, FormBoard& board, const std::function<void()>& command) {
    PaintCount count(board);
    command();
    paintPendingRedraws();
    if (count.paints() == 0) {
        state.SkipWithError("the command repainted nothing on the board");
        return false;
    }
    return true;
}

void BM_BoardTurn(benchmark::State& state) {
    ShownBoard shown;
    FormBoard& board = shown.board();
    shown.settings().betMode = static_cast<BetMode>(state.range(0));
    seatEverySeat(board);
    auto* play = board.findChild<QPushButton*>(QStringLiteral("ButtonTurn"));
    const auto playTurn = [play] { QTest::mouseClick(play, Qt::LeftButton); };

    betOnEverySpot(board);
    paintPendingRedraws();
    if (!repaints(state, board, playTurn)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        betOnEverySpot(board);
        paintPendingRedraws();
        state.ResumeTiming();

        playTurn();
        paintPendingRedraws();
    }
}

BENCHMARK(BM_BoardTurn)
    ->ArgName("mode")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same busy turn with the odds and the statistics windows open beside the board, on a
// fresh board and after an evening of the given number of turns (played before the windows
// open, which then catch up on it).
void BM_BoardTurnWithWindows(benchmark::State& state) {
    ShownBoard shown;
    FormBoard& board = shown.board();
    seatEverySeat(board);
    playEvening(board, static_cast<int>(state.range(0)));
    board.findChild<QAction*>(QStringLiteral("ItemOdds"))->trigger();
    board.findChild<QAction*>(QStringLiteral("ItemStatistics"))->trigger();
    if (board.findChild<QWidget*>(QStringLiteral("StatisticsWindow")) == nullptr) {
        state.SkipWithError("the statistics window's library was not found");
        return;
    }
    auto* play = board.findChild<QPushButton*>(QStringLiteral("ButtonTurn"));
    for (auto _ : state) {
        state.PauseTiming();
        betOnEverySpot(board);
        paintPendingRedraws();
        state.ResumeTiming();

        QTest::mouseClick(play, Qt::LeftButton);
        paintPendingRedraws();
    }
}

BENCHMARK(BM_BoardTurnWithWindows)
    ->ArgName("turns")
    ->Arg(0)
    ->Arg(200)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Each click places the first bet on an empty spot, the spots taken in turn; once all are
// taken the layout and the log are cleared outside the timing. With a pause given, the event
// loop waits that long between clicks, as it does between a player's clicks, which come tens
// of milliseconds apart at the fastest: a paint then never finds the X server still reading
// the last one's pixels.
void BM_SpotClick(benchmark::State& state) {
    const auto pause = std::chrono::milliseconds(state.range(0));
    ShownBoard shown;
    FormBoard& board = shown.board();
    Table& table = board.table();
    const auto clearTable = [&] {
        table.ClearAllBets();
        board.ClearLog();
        TableSetUp(table).purse(table.state().CurrentSeat).Checks = kChecksInHand;
        paintPendingRedraws();
    };
    const auto clickSpot = [&board](SpotIndex spot) {
        QTest::mouseClick(board.spotDisplay().coin(spot), Qt::LeftButton);
    };

    clearTable();
    if (!repaints(state, board, [&] { clickSpot(0); })) {
        return;
    }
    SpotIndex spot = 0;
    for (auto _ : state) {
        if (spot == 0 || pause.count() > 0) {
            state.PauseTiming();
            if (spot == 0) {
                clearTable();
            }
            waitIdle(pause);
            state.ResumeTiming();
        }
        clickSpot(spot);
        paintPendingRedraws();
        spot = (spot + 1) % kSpotCount;
    }
}

BENCHMARK(BM_SpotClick)->ArgName("pause_ms")->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
// One layout of spaced clicks a repetition, so that the pauses keep the run short.
BENCHMARK(BM_SpotClick)
    ->ArgName("pause_ms")
    ->Arg(20)
    ->Iterations(kSpotCount)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace dd::bench

// Qt needs its application object before any board exists; these figures use the offscreen
// platform so that they need no display, unless QT_QPA_PLATFORM names another.
int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::vector<char*> qtArguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    // A platform named in the environment is kept: the figures with a live accessibility
    // bridge need the X platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qtArguments.push_back(platformOption);
        qtArguments.push_back(platformName);
    }
    int qtArgumentCount = static_cast<int>(qtArguments.size());
    QApplication application(qtArgumentCount, qtArguments.data());
    // The statistics window's library, which the program finds beside itself.
    QCoreApplication::addLibraryPath(QStringLiteral(DUSTDEAL_BUILT_LIBRARIES));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
