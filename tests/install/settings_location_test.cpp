// SPDX-License-Identifier: MIT
// Where dustdeal.ini goes: beside a writable executable, else in the user's configuration folder.
#include "child_process.h"
#include "settings_file_path.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace dd {
namespace {

namespace fs = std::filesystem;

// Checks which path locateSettingsFile chooses for the settings, which old file it names as
// fallback and which folders it creates on the way. The fixture passes its own test for writable
// folders, a lookup in a set that starts empty, so a folder counts as read-only until a test
// inserts it, whoever runs the tests. The real permission check, canWriteFolder, and the choice of
// the configuration folder from the environment are tested separately below. ScopedVariable keeps
// the changes to the environment within one test.
class SettingsLocationTest : public ::testing::Test {
protected:
    test::TempFolder root;
    fs::path program = root.path() / "bin";
    fs::path config = root.path() / "home" / ".config";
    std::set<fs::path> writable;

    void SetUp() override { fs::create_directories(program); }

    // The lookup compares whole paths, so a test must insert the folder spelled just as
    // locateSettingsFile asks for it.
    SettingsLocation locate(const fs::path& configFolder) {
        return locateSettingsFile(program, configFolder, [this](const fs::path& folder) {
            return writable.contains(folder);
        });
    }

    void expectUsersFolderReadingTheOldFile(const SettingsLocation& location) {
        EXPECT_EQ(location.file, config / "dustdeal" / "dustdeal.ini");
        EXPECT_EQ(location.fallback, program / "dustdeal.ini");
    }
};

TEST_F(SettingsLocationTest, AWritableFolderThatIsNoInstallKeepsTheFileBesideTheExecutable) {
    // A build tree or a portable folder, even one whose folder is called bin.
    writable.insert(program);
    // A share folder alone does not make an install; it takes share/dustdeal next to the program
    // folder.
    fs::create_directories(root.path() / "share" / "other-game");
    EXPECT_EQ(locate(config).file, program / "dustdeal.ini");
    // With the file beside the executable there is no second place to read from, and the
    // configuration folder is not created needlessly.
    EXPECT_EQ(locate(config).fallback, fs::path());
    EXPECT_FALSE(fs::exists(config));
}

TEST_F(SettingsLocationTest, AnInstalledCopyUsesTheUsersFolderEvenWhereItMayWriteItsOwn) {
    // As in ~/.local/bin with ~/.local/share/dustdeal.
    writable.insert(program);
    // This folder alone turns the previous result around, although the program folder is just as
    // writable.
    fs::create_directories(root.path() / "share" / "dustdeal");
    expectUsersFolderReadingTheOldFile(locate(config));
}

TEST_F(SettingsLocationTest, AReadOnlyProgramFolderUsesAPrivateFolderInTheUsersConfiguration) {
    expectUsersFolderReadingTheOldFile(locate(config));
    // Both levels were missing, and each one created has to be private, not just the innermost.
    for (const fs::path& created : {config, config / "dustdeal"}) {
        ASSERT_TRUE(fs::is_directory(created)) << created;
        EXPECT_EQ(fs::status(created).permissions(), fs::perms::owner_all) << created;
    }
    // Locating makes folders only; the file is left to the store.
    EXPECT_FALSE(fs::exists(config / "dustdeal" / "dustdeal.ini"));
}

TEST_F(SettingsLocationTest, AnExistingConfigurationFolderKeepsItsModeAndItsFile) {
    fs::create_directories(config / "dustdeal");
    // These bits are 0700 + 0040 + 0010 = 0750. A folder that already exists must not be tightened
    // to the 0700 used for new ones.
    fs::permissions(config, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    test::writeBytes(config / "dustdeal" / "dustdeal.ini", "[Nevada]\nfowl=teal\n");

    EXPECT_EQ(locate(config).file, config / "dustdeal" / "dustdeal.ini");
    EXPECT_EQ(fs::status(config).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(test::readBytes(config / "dustdeal" / "dustdeal.ini"), "[Nevada]\nfowl=teal\n");
}

TEST_F(SettingsLocationTest, AFileBesideAReadOnlyExecutableIsReadUntilTheUsersOwnExists) {
    // A save replaces the file through its folder, so a writable file alone is not enough.
    test::writeBytes(program / "dustdeal.ini", "[Nevada]\nfowl=teal\n");
    expectUsersFolderReadingTheOldFile(locate(config));
}

TEST_F(SettingsLocationTest, ALinkBesideTheExecutableIntoAWritableFolderIsKept) {
    const fs::path elsewhere = root.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // The folder of the link's target is writable and the program folder is not, so the choice has
    // to follow the link. The result is still the link's own path.
    writable.insert(elsewhere);
    test::writeBytes(elsewhere / "dustdeal.ini", "[Nevada]\nfowl=teal\n");
    fs::create_symlink(elsewhere / "dustdeal.ini", program / "dustdeal.ini");
    EXPECT_EQ(locate(config).file, program / "dustdeal.ini");
}

TEST_F(SettingsLocationTest, WithoutAConfigurationFolderTheFileStaysBesideTheExecutable) {
    fs::create_directories(root.path() / "share" / "dustdeal");
    // With an empty configuration path there is nowhere else to go, so neither the installed
    // layout nor the read-only program folder changes the answer.
    EXPECT_EQ(locate(fs::path()).file, program / "dustdeal.ini");
}

TEST(CanWriteFolder, TellsWritableFoldersFromMissingOnesAndFiles) {
    test::TempFolder folder;
    test::writeBytes(folder.path() / "plain", "not a folder");
    EXPECT_TRUE(canWriteFolder(folder.path()));
    EXPECT_FALSE(canWriteFolder(folder.path() / "missing"));
    // A path that leads through a plain file has to give false as well, not an exception.
    EXPECT_FALSE(canWriteFolder(folder.path() / "plain" / "below"));
}

TEST(CanWriteFolder, RefusesAFolderWithoutWritePermission) {
    test::TempFolder folder;
    const test::Identity user = test::unprivilegedIdentity();
    ASSERT_EQ(::chown(folder.path().c_str(), user.uid, user.gid), 0);
    // The user owns the folder and may list and enter it, so only the missing write bit can cause
    // the refusal. The check runs in a child because the mode would not bind root.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const int status = test::runInChild([&] {
        test::becomeUnprivileged(folder.path());
        EXPECT_FALSE(canWriteFolder(folder.path()));
    });
    ::chmod(folder.path().c_str(), 0700);
    if (status == test::kChildSkipped) {
        GTEST_SKIP() << "see the reason above";
    }
    EXPECT_EQ(status, 0);
}

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before the change below, since setenv and unsetenv may invalidate the pointer
            // that getenv returned.
            old_ = old;
        }
        // A null value removes the variable, while "" sets it to an empty string; the cases below
        // use both.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object, as a literal does.
    const char* name_;
    // Empty when the variable was not set, which differs from having been set to "".
    std::optional<std::string> old_;
};

TEST(UserConfigFolder, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/somewhere/config", "/home/player", "/somewhere/config"},
        {nullptr, "/home/player", "/home/player/.config"},
        {"", "/home/player", "/home/player/.config"},
        {"relative/config", "/home/player", "/home/player/.config"},  // the XDG rules ignore it
    };
    for (const Case& c : cases) {
        // Both variables are put back at the end of each round, so no case sees the values of the
        // one before.
        ScopedVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(userConfigFolder(), c.expected)
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
    }
}

TEST(UserConfigFolder, WithoutHomeTakesTheUsersHomeFolderFromTheUserDatabase) {
    ScopedVariable xdg("XDG_CONFIG_HOME", nullptr);
    ScopedVariable home("HOME", nullptr);
    const fs::path folder = userConfigFolder();
    // The home folder differs between machines, so only the shape of the path can be checked.
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), ".config");
}

}  // namespace
}  // namespace dd
