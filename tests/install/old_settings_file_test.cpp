// SPDX-License-Identifier: MIT
// A copy kept in the user's folder reads the old file beside the executable until its own
// exists; the first save writes the user's file from it and leaves the old one alone.
#include "child_process.h"
#include "profile_file.h"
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

const std::string kOldFile =
    "; kept from the old place\n[Nevada]\nfowl=teal\nfriend=7\nfirkin=1\nfritter=30\n\n"
    "[Wagon]\ndrunk=1\ncheque=345\neighty6=12\n";

class OldSettingsFileTest : public ::testing::Test {
protected:
    TempFolder root;
    fs::path program = root.path() / "bin";
    fs::path config = root.path() / "config";
    fs::path old = program / "dustdeal.ini";
    fs::path own = config / "dustdeal" / "dustdeal.ini";

    void SetUp() override {
        fs::create_directories(program);
        fs::create_directories(root.path() / "share" / "dustdeal");
        writeBytes(old, kOldFile);
    }
};

TEST_F(OldSettingsFileTest, IsReadUntilTheFirstSaveWritesTheUsersOwnFileFromIt) {
    const SettingsLocation location = locateSettingsFile(program, config);
    ASSERT_EQ(location.file, own);
    {
        StoreRun run(location);
        EXPECT_EQ(run.host.errors, std::vector<std::string>{});
        EXPECT_EQ(run.settings.standardBet, 7);
        EXPECT_EQ(run.settings.gameCount, 30);
        EXPECT_TRUE(run.settings.seatOccupied[5]);
        EXPECT_EQ(run.table.purses()[5].Checks, 345);
        EXPECT_FALSE(fs::exists(own)) << "a valid old file needs no first-run keys";

        run.table.SetPurse(5, {400, 55});
        EXPECT_EQ(saveFailure(*run.store), "");
    }
    EXPECT_EQ(readBytes(old), kOldFile);
    const std::string saved = readBytes(own);
    EXPECT_TRUE(saved.starts_with("; kept from the old place\n[Nevada]\nfowl=teal\n")) << saved;
    EXPECT_EQ(ProfileFile(own).readInteger("Wagon", "cheque", 0), 400);

    // From now on the user's own file is the one read.
    writeBytes(old, "[Nevada]\nfowl=teal\nfriend=99\nfirkin=0\n");
    StoreRun again(location);
    EXPECT_EQ(again.settings.standardBet, 7);
    EXPECT_EQ(again.table.purses()[5].Checks, 400);
}

TEST_F(OldSettingsFileTest, AnOldFileThatIsNotInitialisedGivesItsKeysToTheFirstRunWrite) {
    writeBytes(old, "; an old file\n[Anvil]\ncheque=900\n");
    StoreRun run(locateSettingsFile(program, config));
    EXPECT_EQ(run.table.purses()[0].Checks, 100);
    EXPECT_EQ(readBytes(old), "; an old file\n[Anvil]\ncheque=900\n");
    const ProfileFile written(own);
    EXPECT_EQ(written.readString("Nevada", "fowl", ""), "teal");
    EXPECT_EQ(written.readInteger("Anvil", "cheque", 0), 900);
}

// The folder of a copy the user may not write, with a file in it: tried as a user whom
// permissions bind, and with the program folder not an installed layout.
TEST_F(OldSettingsFileTest, AFolderTheUserCannotWriteHasItsFileReadAndKept) {
    fs::remove_all(root.path() / "share");
    const Identity user = unprivilegedIdentity();
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    fs::create_directories(config);
    ASSERT_EQ(::chown(config.c_str(), user.uid, user.gid), 0);
    const int status = runInChild([&] {
        becomeUnprivileged(root.path());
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
    EXPECT_EQ(ProfileFile(own).readInteger("Wagon", "cheque", 0), 678);
    EXPECT_EQ(fs::status(config / "dustdeal").permissions(), fs::perms::owner_all);
}

}  // namespace
}  // namespace dd::test
