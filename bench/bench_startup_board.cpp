// SPDX-License-Identifier: MIT
// The game's own start-up, reporting its first paint; then a few busy turns, so the memory
// reading covers play as well as start-up. Turns are not saved: the settings file stays as
// the start-up left it.

#include "board_program.h"
#include "claimed_program.h"
#include "first_paint.h"
#include "full_table.h"
#include "message_box_prompts.h"
#include "process_figures.h"
#include "program_translators.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kTurnsPlayed = 5;

void playBusyTurns(dd::BoardProgram& program) {
    dd::FormBoard& board = *program.board;
    dd::bench::seatEverySeat(board);
    auto* play = board.findChild<QPushButton*>(QStringLiteral("ButtonTurn"));
    for (int turn = 0; turn < kTurnsPlayed; ++turn) {
        dd::bench::betOnEverySpot(board);
        play->click();
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // As the program does: the catalogues of the user's languages before the first window.
    const dd::ProgramTranslators translators;
    // The settings file lies in the folder named on the command line, else in a new one.
    QTemporaryDir newFolder;
    const QStringList arguments = QApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments[1] : newFolder.path();
    const std::filesystem::path settingsFile =
        std::filesystem::path(folder.toStdString()) / "dustdeal.ini";
    dd::MessageBoxPrompts prompts;
    // The program's own start-up, the claim of the settings file included, and its message
    // loop; only the settings file's place differs.
    const dd::ClaimedProgram started = dd::startClaimedProgram(
        dd::SettingsLocation(settingsFile), prompts, [](int exitCode) { std::exit(exitCode); });
    if (!started.program) {
        return EXIT_FAILURE;
    }
    dd::BoardProgram* program = started.program.get();
    dd::bench::afterFirstPaint(*program->board, [program] {
        const std::int64_t painted = dd::bench::monotonicNanoseconds();
        playBusyTurns(*program);
        dd::bench::printStartupReport(painted, dd::bench::peakResidentKib());
        // Ends the loop without closing the board, which would ask whether to save the table.
        QApplication::exit(EXIT_SUCCESS);
    });
    return dd::runProgram(program);
}
