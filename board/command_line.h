// SPDX-License-Identifier: MIT
// The two questions a shell may ask the program before any window exists: --help and --version.
#pragma once

#include <string>
#include <vector>

namespace dd {

enum class CommandLineRequest { Play, Help, Version };

// The first of --help (-h) or --version (-v) decides; everything else, Qt's own options
// included, is left to the toolkit and means play.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments);

// The text printed for --help or --version, ending in a newline.
std::string usageText(const std::string& programName);
std::string versionText();

}  // namespace dd
