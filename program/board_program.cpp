// SPDX-License-Identifier: MIT
// The program's windows, created in their fixed order around one settings record.

#include "board_program.h"

#include "prompts.h"
#include "session_end.h"
#include "string_table.h"
#include "tooltip_switch.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <exception>
#include <utility>

namespace dd {
namespace {

// The board to the first deal, under the application name the captions need while it is built.
std::unique_ptr<FormBoard> buildBoard(const PictureSource& pictures, Prompts& prompts,
                                      SeedSource seedSource) {
    SharedGraphics graphics = loadSharedGraphics(pictures);
    installToolTipDelay();
    // The application's name, not its display name: the X platform appends a display name to
    // every caption.
    QCoreApplication::setApplicationName(QStringLiteral("Dustdeals"));
    auto board =
        std::make_unique<FormBoard>(std::move(graphics), prompts, nullptr, std::move(seedSource));
    // Once the board stands, the title becomes the product's and its tool-tip switch rules
    // every window.
    QCoreApplication::setApplicationName(
        QString::fromStdString(textOf(board->productTexts(), ProductText::Title)));
    QCoreApplication::instance()->installEventFilter(&board->tooltips());
    return board;
}

// The options dialog reads everything it shows from the settings at each showing, so it is
// built when the player first opens it, sparing start-up its fonts and controls.
FormBoard::OptionDlgBuilder optionDlgBuilder(FormBoard& board, Prompts& prompts,
                                             OptionDlg::ProgramEnd endProgram) {
    return [&prompts, &board, endProgram = std::move(endProgram)] {
        return new OptionDlg(board.table().settings(), prompts, board.checkIcons(), endProgram,
                             &board);
    };
}

// The file's problems are told before the table is set out; the game goes on either way.
void restoreSavedTable(BoardProgram& program, Prompts& prompts) {
    const LoadedSettings loaded = program.store->load();
    for (const std::string& problem : loaded.problems) {
        prompts.error(QString::fromStdString(problem));
    }
    program.board->restoreSaved(loaded.table);
    program.board->restoreView(loaded.view);
}

}  // namespace

std::unique_ptr<BoardProgram> startProgram(const SettingsLocation& settingsFile, Prompts& prompts,
                                           OptionDlg::ProgramEnd endProgram,
                                           const PictureSource& pictures, SeedSource seedSource) {
    auto program = std::make_unique<BoardProgram>();
    program->board = buildBoard(pictures, prompts, std::move(seedSource));
    FormBoard& board = *program->board;
    program->store =
        std::make_unique<SettingsStore>(settingsFile, board.table(), loadEnglishProductTexts());
    program->store->followView([&board] { return board.viewSettings(); });
    restoreSavedTable(*program, prompts);
    board.attachWindows(optionDlgBuilder(board, prompts, std::move(endProgram)), *program->store);
    return program;
}

std::unique_ptr<BoardProgram> startProgramOrReport(const SettingsLocation& settingsFile,
                                                   Prompts& prompts,
                                                   OptionDlg::ProgramEnd endProgram,
                                                   const PictureSource& pictures) {
    try {
        return startProgram(settingsFile, prompts, std::move(endProgram), pictures);
    } catch (const ResourceError& error) {
        // Resources carry upper-case names, as the program's own tables spell them.
        prompts.error(QCoreApplication::translate("BoardProgram", "Unable to load the resource %1.")
                          .arg(error.resourceName().toUpper()));
    } catch (const std::exception& error) {
        prompts.error(QCoreApplication::translate("BoardProgram", "Dust Deal cannot start: %1")
                          .arg(QString::fromLocal8Bit(error.what())));
    }
    return nullptr;
}

int runProgram(BoardProgram* program) {
    if (program == nullptr) {
        return EXIT_FAILURE;
    }
    // From here on the desktop's end of session saves the table.
    const SessionEnd sessionEnd(program->board->closeQuestion());
    program->board->show();
    return QApplication::exec();
}

}  // namespace dd
