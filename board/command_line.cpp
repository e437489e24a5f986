// SPDX-License-Identifier: MIT
// The two questions a shell may ask the program before any window exists: --help and --version.
#include "command_line.h"

#include "string_table.h"

namespace dd {

// Arguments are compared whole, so "-hv" or "--help=all" matches nothing and is passed over
// without ending the scan: {"-style", "fusion", "-h"} still gives Help.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return CommandLineRequest::Help;
        }
        if (argument == "--version" || argument == "-v") {
            return CommandLineRequest::Version;
        }
        // Anything after "--" is not an option.
        if (argument == "--") {
            // Stops the scan, so {"--", "--help"} gives Play.
            break;
        }
    }
    return CommandLineRequest::Play;
}

// The name goes into the usage line as given. It stands early in the sum because adding two bare
// string literals would not compile.
std::string usageText(const std::string& programName) {
    return "Usage: " + programName +
           " [--help | --version]\n"
           "A game of faro for up to seven players at one table.\n"
           "\n"
           "  -h, --help     show this text and exit\n"
           "  -v, --version  show the program's name and version and exit\n"
           "\n"
           "Started without options, it opens the board. File, Exit saves the table;\n"
           "closing the window any other way asks first, and SIGTERM or SIGHUP saves it.\n"
           "The table is kept in dustdeal.ini beside the program, or in\n"
           "$XDG_CONFIG_HOME/dustdeal/ when the program's folder cannot be written.\n";
}

// Loads the product texts itself, since no board exists yet to lend its own. FormCreate joins the
// same two texts with a space for the window title.
std::string versionText() {
    const ProductTexts texts = loadProductTexts();
    return textOf(texts, ProductText::Title) + " " + textOf(texts, ProductText::Version) + "\n";
}

}  // namespace dd
