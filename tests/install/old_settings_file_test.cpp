// SPDX-License-Identifier: MIT
// A copy kept in the user's folder reads the old file beside the executable until its own
// exists; the first save writes the user's file from it and leaves the old one alone.
#include "child_process.h"
#include "profile_file.h"
#include "profile_values.h"
#include "settings_file_path.h"
#include "store_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace dd::test {
namespace {

namespace fs = std::filesystem;

// Follows the settings from the old file beside the executable to the user's own file.
// locateSettingsFile picks the path to write and the old file to fall back on, StoreRun loads from
// whichever applies, and the first write creates the user's file. Each test then reads both files
// back, since the old one must come through unchanged. Tests that depend on permissions do the
// locating, loading and saving in a child that has dropped to the unprivileged user.
const std::string kOldFile =
    "; kept from the old place\n[Nevada]\nfowl=teal\nfriend=7\nfirkin=1\nfritter=30\n\n"
    "[Wagon]\ndrunk=1\ncheque=345\neighty6=12\n";

class OldSettingsFileTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are built from it in order of declaration.
    TempFolder root;
    fs::path program = root.path() / "bin";
    fs::path config = root.path() / "config";
    fs::path old = program / "dustdeal.ini";
    fs::path own = config / "dustdeal" / "dustdeal.ini";

    void SetUp() override {
        fs::create_directories(program);
        // share/dustdeal next to bin marks an installed copy. It sends the settings to the user's
        // folder even though the test may write to bin.
        fs::create_directories(root.path() / "share" / "dustdeal");
        writeBytes(old, kOldFile);
    }
};

TEST_F(OldSettingsFileTest, IsReadUntilTheFirstSaveWritesTheUsersOwnFileFromIt) {
    const SettingsLocation location = locateSettingsFile(program, config);
    ASSERT_EQ(location.file, own);
    {
        // The inner block ends this run before the files are read and a second run starts, as
        // leaving the program would.
        StoreRun run(location);
        EXPECT_EQ(run.errors(), std::vector<std::string>{});
        // friend=7 gives the bet and fritter=30 the game count; the [Wagon] section belongs to
        // seat 5, whose purse is 345.
        EXPECT_EQ(run.table.settings().standardBet, 7);
        EXPECT_EQ(run.table.settings().gameCount, 30);
        EXPECT_TRUE(run.table.settings().seatOccupied[5]);
        EXPECT_EQ(run.table.purses()[5].Checks, 345);
        EXPECT_FALSE(fs::exists(own)) << "a valid old file needs no first-run keys";

        run.table.SetPurse(5, {400, 55});
        EXPECT_EQ(saveFailure(*run.store), "");
    }
    EXPECT_EQ(readBytes(old), kOldFile);
    const std::string saved = readBytes(own);
    // The comment and the order of the old file are carried over, so the new file is made from its
    // text and not just from the loaded values.
    EXPECT_TRUE(saved.starts_with("; kept from the old place\n[Nevada]\nfowl=teal\n")) << saved;
    EXPECT_EQ(test::ProfileValues(own).readInteger("Wagon", "cheque", 0), 400);

    // From now on the user's own file is the one read.
    writeBytes(old, "[Nevada]\nfowl=teal\nfriend=99\nfirkin=0\n");
    StoreRun again(location);
    // The location still names the old file as its fallback, but the user's file now exists and
    // wins: 7, not the 99 just written to the old one.
    EXPECT_EQ(again.table.settings().standardBet, 7);
    EXPECT_EQ(again.table.purses()[5].Checks, 400);
}

TEST_F(OldSettingsFileTest, AnOldFileThatIsNotInitialisedGivesItsKeysToTheFirstRunWrite) {
    writeBytes(old, "; an old file\n[Anvil]\ncheque=900\n");
    StoreRun run(locateSettingsFile(program, config));
    // Without fowl in [Nevada] the values are not loaded, so this run plays with the default 100
    // although the file says 900.
    EXPECT_EQ(run.table.purses()[0].Checks, 100);
    EXPECT_EQ(readBytes(old), "; an old file\n[Anvil]\ncheque=900\n");
    const test::ProfileValues written(own);
    EXPECT_EQ(written.readString("Nevada", "fowl", ""), "teal");
    // The first-run write adds what is missing and keeps the keys already there, so the 900 is not
    // replaced by the 100 in the table.
    EXPECT_EQ(written.readInteger("Anvil", "cheque", 0), 900);
}

// The folder of a copy the user may not write, with a file in it: tried as a user whom
// permissions bind, and with the program folder not an installed layout.
TEST_F(OldSettingsFileTest, AFolderTheUserCannotWriteHasItsFileReadAndKept) {
    // Without share/dustdeal only the missing write permission can send the settings to the user's
    // folder.
    fs::remove_all(root.path() / "share");
    const Identity user = unprivilegedIdentity();
    // The user needs search permission on each folder along the way, or even reading the old file
    // would fail.
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    fs::create_directories(config);
    // The program's own folder below config is created by the child, so config has to belong to
    // that user.
    ASSERT_EQ(::chown(config.c_str(), user.uid, user.gid), 0);
    const int status = runInChild([&] {
        becomeUnprivileged(root.path());
        // A user who may write here would get the file beside the executable, and the expectations
        // below would not apply.
        if (canWriteFolder(program)) {
            skipChild("this user may write every folder");
        }
        const SettingsLocation location = locateSettingsFile(program, config);
        EXPECT_EQ(location.file, own);
        StoreRun run(location);
        EXPECT_EQ(run.table.purses()[5].Checks, 345);
        run.table.SetPurse(5, {678, 0});
        EXPECT_EQ(saveFailure(*run.store), "");
    });
    if (status == kChildSkipped) {
        GTEST_SKIP() << "see the reason above";
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(old), kOldFile);
    EXPECT_EQ(test::ProfileValues(own).readInteger("Wagon", "cheque", 0), 678);
    // The folder made on the way is private to its owner, mode 0700.
    EXPECT_EQ(fs::status(config / "dustdeal").permissions(), fs::perms::owner_all);
}

// The old purses must not be lost to a fresh file written over their place at the first start:
// the player hears that the old file cannot be read, and only a save writes the new one.
TEST_F(OldSettingsFileTest, AnOldFileThatCannotBeReadIsReportedAndTheNewOneWaitsForASave) {
    const Identity user = unprivilegedIdentity();
    fs::create_directories(config);
    ASSERT_EQ(::chown(config.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    struct Case {
        const char* name;
        mode_t mode;
        // 0 leaves the file as written; any other value is the length it is stretched to.
        off_t size;
        std::string message;
    };
    const Case cases[] = {
        {"mode 000", 0000, 0, readErrorFor(old)},
        {"too large", 0644, off_t{1} << 30, readErrorFor(old) + ": the file is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file saved by the previous case. While it exists the old file is not read,
        // and the expected message would not come.
        fs::remove_all(config / "dustdeal");
        writeBytes(old, kOldFile);
        if (c.size > 0) {
            // Stretches the file to 1 << 30 = 1,073,741,824 bytes. The added part reads as zeros
            // and on common Linux file systems takes up no disk blocks.
            ASSERT_EQ(::truncate(old.c_str(), c.size), 0);
        }
        ASSERT_EQ(::chmod(old.c_str(), c.mode), 0);
        const int status = runInChild([&] {
            becomeUnprivileged(root.path());
            const SettingsLocation location = locateSettingsFile(program, config);
            EXPECT_EQ(location.file, own);
            StoreRun run(location);
            EXPECT_EQ(run.errors(), std::vector<std::string>{c.message});
            // The default purse, not the 345 that could not be loaded.
            EXPECT_EQ(run.table.purses()[5].Checks, 100);
            // Has to be checked before the save below, which creates the file.
            EXPECT_FALSE(fs::exists(own)) << "written before the player saved";
            run.table.SetPurse(5, {678, 0});
            EXPECT_EQ(saveFailure(*run.store), "");
        });
        if (status == kChildSkipped) {
            GTEST_SKIP() << "see the reason above";
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(fs::status(old).permissions(), static_cast<fs::perms>(c.mode));
        EXPECT_EQ(fs::file_size(old),
                  c.size > 0 ? static_cast<std::uintmax_t>(c.size) : kOldFile.size());
        EXPECT_EQ(test::ProfileValues(own).readInteger("Wagon", "cheque", 0), 678);
    }
}

// HOME or XDG_CONFIG_HOME that cannot serve: the player hears it once at the start, by path,
// and plays on with the old file.
TEST_F(OldSettingsFileTest, AStartWhereNothingCanBeSavedSaysSoOnceAndPlaysOn) {
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    writeBytes(root.path() / "plain", "a file");
    const fs::path closed = root.path() / "closed";
    // The settings folder already exists here but belongs to whoever runs the test, so the
    // complaint is about writing and not about creating.
    fs::create_directories(closed / "dustdeal");
    struct Case {
        const char* name;
        const char* xdgConfigHome;
        const char* home;
        const char* problem;
        // Set where HOME gives no absolute path. The folder then comes from the user database and
        // depends on the machine, so the child skips if it turns out to exist.
        bool homeFromTheUserDatabase = false;
    };
    // The cases hold bare pointers into these strings, so both must outlive the loop.
    const std::string plain = (root.path() / "plain").string();
    const std::string home = (root.path() / "home").string();
    const Case cases[] = {
        {"XDG_CONFIG_HOME is a file", plain.c_str(), home.c_str(), "cannot be created"},
        {"HOME is a file", nullptr, plain.c_str(), "cannot be created"},
        {"HOME is relative", nullptr, "relative/home", "cannot be created", true},
        {"HOME is unset", nullptr, nullptr, "cannot be created", true},
        {"the configuration folder is someone else's", closed.c_str(), home.c_str(),
         "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int status = runInChild([&] {
            becomeUnprivileged(root.path());
            // Set in the child only, so the parent's environment stays as it was for the other
            // cases and tests.
            c.xdgConfigHome ? ::setenv("XDG_CONFIG_HOME", c.xdgConfigHome, 1)
                            : ::unsetenv("XDG_CONFIG_HOME");
            c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
            const SettingsLocation location = locateSettingsFile(program, userConfigFolder());
            if (c.homeFromTheUserDatabase && fs::exists(location.file.parent_path())) {
                skipChild("the user's home folder from the user database can be written");
            }
            StoreRun run(location);
            EXPECT_EQ(run.errors(),
                      std::vector<std::string>{writeErrorFor(location.file) + ": the folder " +
                                               location.file.parent_path().string() + " " +
                                               c.problem + ", so nothing will be saved"});
            // The old file is still read, so the game goes on with the player's 345 and not with
            // the default 100.
            EXPECT_EQ(run.table.purses()[5].Checks, 345);
            EXPECT_EQ(saveFailure(*run.store), writeErrorFor(location.file));
        });
        if (status == kChildSkipped) {
            GTEST_SKIP() << "see the reason above";
        }
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(readBytes(old), kOldFile);
}

}  // namespace
}  // namespace dd::test
