// SPDX-License-Identifier: MIT
// Dust Deal's entry point: the windows in their order, then the message loop.

#include "board_program.h"
#include "message_box_prompts.h"
#include "settings_store.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    dd::MessageBoxPrompts prompts;
    std::unique_ptr<dd::BoardProgram> program;
    try {
        // A table with no players ends the program at once, saving nothing.
        program = dd::StartProgramOrReport(dd::SettingsFilePath(), prompts,
                                           [](int exitCode) { std::exit(exitCode); });
    } catch (const std::filesystem::filesystem_error& error) {
        // Neither the executable's folder nor a home folder: nowhere to keep the settings.
        prompts.Error(QString::fromLocal8Bit(error.what()));
    }
    if (program) {
        prompts.setParent(program->board.get());
    }
    return dd::RunProgram(program.get());
}
