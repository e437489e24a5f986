// SPDX-License-Identifier: MIT
// The program's four windows, created in their fixed order around one settings record.

#include "board_program.h"

#include "shared_graphics.h"

#include <QGuiApplication>

#include <utility>

namespace dd {

std::unique_ptr<BoardProgram> StartProgram(const std::filesystem::path& settingsFile,
                                           Prompts& prompts, OptionDlg::ProgramEnd endProgram) {
    SharedGraphics graphics = LoadSharedGraphics();
    // The board replaces the title with the product's while it is created.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Dustdeals"));

    auto program = std::make_unique<BoardProgram>();
    program->board = std::make_unique<FormBoard>(std::move(graphics), program->settings, prompts);
    FormBoard& board = *program->board;
    program->aboutBox =
        std::make_unique<AboutBox>(board.productTexts(), board.programIcon(), &board);
    program->optionDlg =
        std::make_unique<OptionDlg>(program->settings, board.table(), prompts, board.checkIcons(),
                                    std::move(endProgram), &board);
    program->store = std::make_unique<SettingsStore>(settingsFile, program->settings, board.table(),
                                                     board, board.productTexts());
    board.AttachWindows(*program->aboutBox, *program->optionDlg, *program->store);
    return program;
}

}  // namespace dd
