// SPDX-License-Identifier: MIT
// The memory of a long evening with the statistics window open: the program's peak resident
// set after its first paint and after the evening's turns (100,000 unless a number is given),
// each seat betting on a spot of its own every turn. Offscreen unless QT_QPA_PLATFORM names
// another platform.

#include "board_program.h"
#include "first_paint.h"
#include "form_board.h"
#include "full_table.h"
#include "process_figures.h"
#include "quiet_prompts.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kEveningTurns = 100'000;
constexpr double kGoal = 1.5;

double mib(std::int64_t kib) {
    return static_cast<double>(kib) / 1024.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The statistics window's library, which the program finds beside itself.
    QCoreApplication::addLibraryPath(QStringLiteral(DUSTDEAL_BUILT_LIBRARIES));
    const int turns = argc > 1 ? std::atoi(argv[1]) : kEveningTurns;
    QTemporaryDir folder;
    dd::bench::QuietPrompts prompts;
    auto program = dd::startProgram(
        std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini", prompts, [](int) {});
    dd::FormBoard& board = *program->board;
    int status = EXIT_SUCCESS;
    dd::bench::afterFirstPaint(board, [&] {
        const std::int64_t start = dd::bench::peakResidentKib();
        dd::bench::seatEverySeat(board);
        board.findChild<QAction*>(QStringLiteral("ItemStatistics"))->trigger();
        if (board.findChild<QWidget*>(QStringLiteral("StatisticsWindow")) == nullptr) {
            std::fprintf(stderr, "the statistics window's library was not found\n");
            status = EXIT_FAILURE;
        } else {
            dd::bench::playEvening(board, turns);
            const std::int64_t end = dd::bench::peakResidentKib();
            std::printf(
                "memory of a %d-turn evening with the statistics window open %.2fx the "
                "start's (goal <= %gx): %.1f MiB against %.1f MiB\n",
                turns, static_cast<double>(end) / static_cast<double>(start), kGoal, mib(end),
                mib(start));
        }
        // Ends the loop without closing the board, which would ask whether to save the table.
        QApplication::exit(status);
    });
    board.show();
    QApplication::exec();
    return status;
}
