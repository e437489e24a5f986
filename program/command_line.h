// SPDX-License-Identifier: MIT
// The two questions a shell may ask the program before any window exists: --help and --version.
#pragma once

#include <string>
#include <vector>

namespace dd {

enum class CommandLineRequest { Play, Help, Version, Unknown };

// The first of --help (-h) or --version (-v) decides. The toolkit's own options (-style fusion,
// -platform=xcb, --display :1 ...) are left to it and mean play; any other argument, an operand
// after "--" included, is unknown: the program takes no files and no other options.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments);

// The text printed for --help or --version, ending in a newline.
std::string usageText(const std::string& programName);
std::string versionText();

}  // namespace dd
