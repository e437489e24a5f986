// SPDX-License-Identifier: MIT
// The program's start as main makes it: the settings file claimed for this copy first, then the
// board on it.
#pragma once

#include "board_program.h"
#include "single_table.h"

#include <memory>

namespace dd {

class MessageBoxPrompts;

struct ClaimedProgram {
    // True when another copy already plays on the settings file and was asked to show itself.
    bool handedToRunningCopy() const { return claim && claim->handedToRunningCopy(); }

    std::unique_ptr<SingleTable> claim;
    // Null when handed to the running copy or when the board could not start.
    std::unique_ptr<BoardProgram> program;
};

// Claims location's file for this copy; when another copy of the user's plays on it, that copy
// is asked to show itself and nothing is built. Otherwise the board starts on the file
// (startProgramOrReport), prompts' boxes go over it and each later start on the same file
// raises it. Nothing is shown. Throws what the start throws (a folder that cannot be read).
ClaimedProgram startClaimedProgram(const SettingsLocation& location, MessageBoxPrompts& prompts,
                                   OptionDlg::ProgramEnd endProgram);

}  // namespace dd
