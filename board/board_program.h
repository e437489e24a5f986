// SPDX-License-Identifier: MIT
// The program's four windows, created in their fixed order around one settings record.
#pragma once

#include <filesystem>
#include <memory>

#include "about_box.h"
#include "form_board.h"
#include "game_settings.h"
#include "option_dlg.h"
#include "settings_store.h"

namespace dd {

class Prompts;

struct BoardProgram {
    GameSettings settings;  // before the board: its table reads the record the store fills
    std::unique_ptr<FormBoard> board;
    std::unique_ptr<AboutBox> aboutBox;
    std::unique_ptr<OptionDlg> optionDlg;
    std::unique_ptr<SettingsStore> store;
};

// Loads the shared graphics, then creates the board (dealing the first deal), the about
// box, the options dialog and the settings store on settingsFile, which loads the file and
// applies the seating. Nothing is shown. Throws ResourceError when a resource is missing.
std::unique_ptr<BoardProgram> StartProgram(const std::filesystem::path& settingsFile,
                                           Prompts& prompts, OptionDlg::ProgramEnd endProgram);

}  // namespace dd
