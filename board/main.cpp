// SPDX-License-Identifier: MIT
// Dust Deal's entry point: the windows in their order, then the message loop.

#include "board_program.h"
#include "image_library.h"
#include "message_box_prompts.h"
#include "settings_store.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    dd::MessageBoxPrompts prompts;
    std::unique_ptr<dd::BoardProgram> program;
    try {
        // A table with no players ends the program at once, saving nothing.
        program = dd::StartProgram(dd::SettingsFilePath(), prompts,
                                   [](int exitCode) { std::exit(exitCode); });
    } catch (const dd::ResourceError& error) {
        prompts.Error(QStringLiteral("Unable to load the resource %1.").arg(error.resourceName()));
        return EXIT_FAILURE;
    }
    prompts.setParent(program->board.get());
    program->board->show();
    return QApplication::exec();
}
