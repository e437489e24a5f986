// SPDX-License-Identifier: MIT
// The settings file lives beside the executable, whatever the current folder.
#include "settings_file_path.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(SettingsFileLocation, IsBesideTheExecutableWhateverTheCurrentFolder) {
    test::TempFolder elsewhere;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    const auto path = settingsFileLocation().file;
    std::filesystem::current_path(previous);

    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "dustdeal.ini");
    EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / "settings_tests"));
    EXPECT_NE(path.parent_path(), elsewhere.path());
}

}  // namespace
}  // namespace dd
