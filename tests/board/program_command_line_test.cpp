// SPDX-License-Identifier: MIT
// The command line: --help and --version answered, Qt's options left to play, others unknown.

#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dd::test {
namespace {

// Runs argument lists through readCommandLine and checks the single request that comes back, then
// checks the version text in full and the usage text by its first line. The lists hold only what
// would follow the program's name, so an empty one is a plain start.
struct CommandLineCase {
    std::vector<std::string> arguments;
    CommandLineRequest request;
};

// Arguments count from the left: in "-style fusion --version --help", "-style" takes "fusion" as
// its value and "--version" then decides before "--help" is reached. After a bare "--" nothing is
// an option any more, so "--help" there is a stray argument and Unknown.
TEST(ProgramCommandLine, TheFirstOptionAskedDecides) {
    const CommandLineCase cases[] = {
        {{}, CommandLineRequest::Play},
        {{"-platform", "offscreen"}, CommandLineRequest::Play},
        {{"--help"}, CommandLineRequest::Help},
        {{"-h"}, CommandLineRequest::Help},
        {{"--version"}, CommandLineRequest::Version},
        {{"-v"}, CommandLineRequest::Version},
        {{"-style", "fusion", "--version", "--help"}, CommandLineRequest::Version},
        {{"--"}, CommandLineRequest::Play},
        {{"--", "--help"}, CommandLineRequest::Unknown},
        {{"--helpme"}, CommandLineRequest::Unknown},
        {{"--bogus"}, CommandLineRequest::Unknown},
        {{"table.ini"}, CommandLineRequest::Unknown},
        {{"-bogus", "--help"}, CommandLineRequest::Unknown},
        {{"--platform=xcb", "-reverse", "--display", ":1", "-qwindowtitle", "x"},
         CommandLineRequest::Play},
        {{"-stylefusion"}, CommandLineRequest::Unknown},
        {{"-style"}, CommandLineRequest::Unknown},
        {{"-reverse=1"}, CommandLineRequest::Unknown},
    };
    for (const CommandLineCase& entry : cases) {
        std::string joined;
        for (const std::string& argument : entry.arguments) {
            joined += argument + " ";
        }
        EXPECT_EQ(readCommandLine(entry.arguments), entry.request) << joined;
    }
}

TEST(ProgramCommandLine, VersionIsTheCaptionsProductTitleAndVersion) {
    EXPECT_EQ(versionText(), "Dust Deal 1.0\n");
    // Searching backwards from position 0 can match only at the very start, so this pins the first
    // line and leaves the rest of the text free.
    EXPECT_EQ(usageText("dustdeal").rfind("Usage: dustdeal [--help | --version]\n", 0), 0u);
}

}  // namespace
}  // namespace dd::test
