// SPDX-License-Identifier: MIT
// Dust Deal's entry point: the windows in their order, then the message loop.

#include "board_program.h"
#include "claimed_program.h"
#include "command_line.h"
#include "message_box_prompts.h"
#include "program_translators.h"
#include "settings_file_path.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The exit status of an unknown argument, as for any command-line program used wrongly.
constexpr int kUsageError = 2;

// Answers --help, --version and unknown arguments before the toolkit starts: no display is
// needed and no file is read or written. Returns the exit status then, or nothing when the
// board is to be played.
std::optional<int> answeredOnTheCommandLine(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string programName = std::filesystem::path(argv[0]).filename().string();
    switch (dd::readCommandLine(arguments)) {
        case dd::CommandLineRequest::Help:
            std::fputs(dd::usageText(programName).c_str(), stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        case dd::CommandLineRequest::Version:
            std::fputs(dd::versionText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        case dd::CommandLineRequest::Unknown:
            std::fputs(dd::usageText(programName).c_str(), stderr);
            return kUsageError;
        case dd::CommandLineRequest::Play:
            break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 0) {
        if (const std::optional<int> status = answeredOnTheCommandLine(argc, argv)) {
            return *status;
        }
    }
    QApplication application(argc, argv);
    // Before the first window: every text from here on is in the player's language.
    const dd::ProgramTranslators translators;
    dd::MessageBoxPrompts prompts;
    dd::ClaimedProgram started;
    try {
        // A table with no players ends the program at once, saving nothing.
        started = dd::startClaimedProgram(dd::settingsFileLocation(), prompts,
                                          [](int exitCode) { std::exit(exitCode); });
    } catch (const std::filesystem::filesystem_error& error) {
        // Neither the executable's folder nor a home folder: nowhere to keep the settings.
        prompts.error(QString::fromLocal8Bit(error.what()));
    }
    if (started.handedToRunningCopy()) {
        return EXIT_SUCCESS;
    }
    return dd::runProgram(started.program.get());
}
