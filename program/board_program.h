// SPDX-License-Identifier: MIT
// The program's windows, created in their fixed order, and the settings file they start from.
#pragma once

#include "form_board.h"
#include "option_dlg.h"
#include "settings_store.h"
#include "shared_graphics.h"

#include <filesystem>
#include <memory>

namespace dd {

class Prompts;

struct BoardProgram {
    std::unique_ptr<FormBoard> board;
    std::unique_ptr<SettingsStore> store;
};

// Finds the shared graphics in pictures (decoding NULL, looking for every card), then creates
// the board (dealing the first deal) and the settings store on settingsFile, whose load the
// board then restores (a problem reading or first writing the file shown in an error box); the
// options dialog follows on the board's first Edit, Options, the about box on its first Help,
// About. Nothing is shown.
// Throws ResourceError when a resource is missing. The table shuffles from seedSource: the
// system's entropy unless a test fixes every deck.
std::unique_ptr<BoardProgram> startProgram(const SettingsLocation& settingsFile, Prompts& prompts,
                                           OptionDlg::ProgramEnd endProgram,
                                           const PictureSource& pictures = {},
                                           SeedSource seedSource = entropySeed);

// startProgram for main: a resource that cannot be loaded is named in an error box
// ("Unable to load the resource CARD7."), any other failure to start is shown likewise,
// and the result is then null with no window left behind.
std::unique_ptr<BoardProgram> startProgramOrReport(const SettingsLocation& settingsFile,
                                                   Prompts& prompts,
                                                   OptionDlg::ProgramEnd endProgram,
                                                   const PictureSource& pictures = {});

// Shows the started board and runs the message loop until it closes; returns the exit code.
// Meanwhile SIGTERM, SIGHUP and the session manager's commit request save the table.
// A program that did not start (null) shows nothing and ends with EXIT_FAILURE.
int runProgram(BoardProgram* program);

}  // namespace dd
