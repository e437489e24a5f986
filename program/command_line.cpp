// SPDX-License-Identifier: MIT
// The two questions a shell may ask the program before any window exists: --help and --version.
#include "command_line.h"

#include "string_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dd {

namespace {

// The options every Qt program takes (QApplication, QGuiApplication and the X and Wayland
// platforms), with one dash or two; those here take a value, as the next argument or after "=".
constexpr std::array<std::string_view, 16> kToolkitOptionsWithValue{"style",
                                                                    "stylesheet",
                                                                    "platform",
                                                                    "platformpluginpath",
                                                                    "platformtheme",
                                                                    "plugin",
                                                                    "qwindowgeometry",
                                                                    "qwindowicon",
                                                                    "qwindowtitle",
                                                                    "session",
                                                                    "display",
                                                                    "geometry",
                                                                    "name",
                                                                    "title",
                                                                    "icon",
                                                                    "qmljsdebugger"};
// These take no value, so "-sync" is accepted but "-sync=1" is not.
constexpr std::array<std::string_view, 6> kToolkitFlags{"reverse", "widgetcount", "nograb",
                                                        "dograb",  "sync",        "testability"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How many arguments a toolkit option takes up from where it stands: 0 when it is none of the
// toolkit's.
std::size_t toolkitOptionLength(std::string_view argument, bool nextExists) {
    // An operand or a lone "-" names no option; the size check also keeps argument[1] below within
    // bounds.
    if (argument.size() < 2 || argument[0] != '-') {
        return 0;
    }
    // "-style" and "--style" both leave "style" to look up.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const std::size_t equals = argument.find('=');
    // Without a "=", equals is npos and the name is the whole argument.
    const std::string_view name = argument.substr(0, equals);
    if (listed(kToolkitOptionsWithValue, name)) {
        // "-platform=xcb" takes up one argument and "-platform xcb" two. A last "-platform" with
        // nothing after it gives 0, which the caller treats as unknown.
        return equals != std::string_view::npos ? 1 : (nextExists ? 2 : 0);
    }
    return equals == std::string_view::npos && listed(kToolkitFlags, name) ? 1 : 0;
}

}  // namespace

CommandLineRequest readCommandLine(const std::vector<std::string>& arguments) {
    // The step varies, so it is taken at the end of the body. With "-display", ":1", "--help" the
    // index goes from 0 to 2 and the answer is Help. A length of 2 is given only when a next
    // argument exists, so the index never passes the end.
    for (std::size_t at = 0; at < arguments.size();) {
        const std::string& argument = arguments[at];
        // A value consumed by the option before it is not looked at: "-title --help" sets a title
        // and means play.
        if (argument == "--help" || argument == "-h") {
            return CommandLineRequest::Help;
        }
        if (argument == "--version" || argument == "-v") {
            return CommandLineRequest::Version;
        }
        // After "--" only operands may follow, and the program takes none.
        if (argument == "--") {
            // A closing "--" still means play, while "-- --help" is unknown, since what follows is
            // no longer read as an option.
            return at + 1 == arguments.size() ? CommandLineRequest::Play
                                              : CommandLineRequest::Unknown;
        }
        const std::size_t length = toolkitOptionLength(argument, at + 1 < arguments.size());
        // This ends the reading at once, so a "--help" after an unknown argument is not reached.
        // It also keeps the loop from standing still on a length of 0.
        if (length == 0) {
            return CommandLineRequest::Unknown;
        }
        at += length;
    }
    // Reached with no arguments at all, or with the toolkit's options alone.
    return CommandLineRequest::Play;
}

// The same text serves --help on standard output and an unknown argument on standard error; main
// passes the file name of argv[0] without its folder.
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

// Called by main before the QApplication exists, so loading the texts must not come to depend on
// one. The newline is added here because main prints with fputs, which adds none.
std::string versionText() {
    const ProductTexts texts = loadProductTexts();
    return textOf(texts, ProductText::Title) + " " + textOf(texts, ProductText::Version) + "\n";
}

}  // namespace dd
