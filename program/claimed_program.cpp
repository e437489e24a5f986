// SPDX-License-Identifier: MIT
// The program's start as main makes it: the settings file claimed for this copy first, then the
// board on it.
#include "claimed_program.h"

#include "message_box_prompts.h"

#include <QGuiApplication>

#include <utility>

namespace dd {

ClaimedProgram startClaimedProgram(const SettingsLocation& location, MessageBoxPrompts& prompts,
                                   OptionDlg::ProgramEnd endProgram) {
    // Wayland compositors match the running program to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("dustdeal"));
    ClaimedProgram started;
    started.claim = std::make_unique<SingleTable>(location.file);
    if (started.handedToRunningCopy()) {
        return started;
    }
    started.program = startProgramOrReport(location, prompts, std::move(endProgram));
    if (started.program) {
        prompts.setParent(started.program->board.get());
        started.claim->raiseOnRequest(*started.program->board);
    }
    return started;
}

}  // namespace dd
