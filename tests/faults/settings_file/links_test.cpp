// SPDX-License-Identifier: MIT
// Symbolic links in place of the settings file: another user's link in a folder open to all
// is never followed, the user's own links are, and a dangling link is written through rather
// than replaced. Tried as an unprivileged user, since root may write anywhere.
#include "child_process.h"
#include "store_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace dd::test {
namespace {

namespace fs = std::filesystem;

// Holds no settings at all, so a save that reached it through the link would change its bytes.
const std::string kPlayersFile = "export PATH\n";
// The cheque differs from the default of 100, which tells a file that was read from one that was
// passed over.
const std::string kSavedFile = "[Nevada]\nfowl=teal\nfriend=5\nfirkin=1\n[Anvil]\ncheque=4321\n";

// Neither root nor the unprivileged user: someone else on the machine.
constexpr uid_t kSomeoneElse = 54321;

// The members are initialised in the order they are declared, and each path is built from one
// above it: root comes before home and shared, and shared before file.
class LinksTest : public ::testing::Test {
protected:
    TempFolder root;
    Identity user = unprivilegedIdentity();
    fs::path home = root.path() / "home";      // the user's own, private
    fs::path shared = root.path() / "shared";  // root's, open to all like /tmp
    fs::path file = shared / "dustdeal.ini";

    void SetUp() override {
        ASSERT_EQ(::chown(root.path().c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
        fs::create_directory(home);
        ASSERT_EQ(::chown(home.c_str(), user.uid, user.gid), 0);
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), 0, 0), 0);
        // Set separately because the umask trims the mode of a newly created folder. The leading 1
        // is the sticky bit, as on /tmp.
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    }

    void makeUsersFile(const fs::path& path, const std::string& bytes) const {
        writeBytes(path, bytes);
        ASSERT_EQ(::chown(path.c_str(), user.uid, user.gid), 0);
    }

    void makeLink(const fs::path& target, const fs::path& link, uid_t owner) const {
        fs::create_symlink(target, link);
        // lchown changes the owner of the link itself; chown would follow it and change the target
        // instead.
        ASSERT_EQ(::lchown(link.c_str(), owner, user.gid), 0) << std::strerror(errno);
    }

    // Runs body as the unprivileged user; false when that is impossible here.
    static bool asUser(const fs::path& folder, const std::function<void()>& body) {
        // The body runs in a forked child, so variables it changes are lost to the test. Only the
        // exit status and the files come back, which is why the tests look at the disk after this
        // returns.
        const int status = runInChild([&] {
            becomeUnprivileged(folder);
            body();
        });
        EXPECT_TRUE(status == 0 || status == kChildSkipped) << "status " << status;
        // True also when a check in the child failed: that is already recorded above, and the
        // caller goes on to its checks of the files.
        return status != kChildSkipped;
    }
};

TEST_F(LinksTest, AnotherUsersLinkInAFolderOpenToAllIsNeitherFollowedNorReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a link that belongs to someone else";
    }
    const fs::path victim = home / "bashrc";
    // Linux can itself refuse such links, but only in sticky folders. The 0777 pass therefore
    // depends on the program's own check.
    for (const mode_t mode : {01777, 0777}) {
        SCOPED_TRACE(mode == 01777 ? "sticky folder, like /tmp" : "folder open to all");
        ASSERT_EQ(::chmod(shared.c_str(), mode), 0);
        // Takes away the link of the previous pass; remove acts on the link and leaves its target
        // alone.
        fs::remove(file);
        makeUsersFile(victim, kPlayersFile);
        makeLink(victim, file, kSomeoneElse);
        const bool ran = asUser(root.path(), [&] {
            StoreRun run(file);
            EXPECT_EQ(run.errors(), std::vector<std::string>{readErrorFor(file)});
            // The default purse, not anything taken from the target.
            EXPECT_EQ(run.table.purses()[0].Checks, 100);
            EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
        });
        if (!ran) {
            GTEST_SKIP() << "see the reason above";
        }
        // The victim belongs to the user the child ran as, so permissions alone would not have
        // kept it unchanged.
        EXPECT_EQ(readBytes(victim), kPlayersFile);
        EXPECT_EQ(fs::read_symlink(file), victim);
        // No lock file beside the target either.
        EXPECT_EQ(fs::directory_iterator(home)->path(), victim);
        // Together with the check above, this proves that the victim is the only entry in its
        // folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 1);
    }
}

TEST_F(LinksTest, TheUsersOwnLinksAndLinksInAFolderClosedToOthersAreFollowed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a link that belongs to someone else";
    }
    struct Case {
        const char* name;
        fs::path link;
        uid_t owner;
    };
    // Each case has one reason to trust the link: in the first its owner is the user, in the
    // second its folder is not the one open to all.
    const Case cases[] = {
        {"the user's link in a folder open to all", shared / "dustdeal.ini", user.uid},
        {"someone else's link in the user's folder", home / "dustdeal.ini", kSomeoneElse},
    };
    const fs::path target = home / "real.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so the cheque=777 of the first cannot satisfy the check of
        // the second.
        makeUsersFile(target, kSavedFile);
        makeLink(target, c.link, c.owner);
        const bool ran = asUser(root.path(), [&] {
            StoreRun run(c.link);
            EXPECT_EQ(run.errors(), std::vector<std::string>{});
            EXPECT_EQ(run.table.purses()[0].Checks, 4321);
            run.table.SetPurse(0, {777, 0});
            EXPECT_EQ(saveFailure(*run.store), "");
        });
        if (!ran) {
            GTEST_SKIP() << "see the reason above";
        }
        // A save that renamed its new file over the path would have replaced the link with a
        // regular file.
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_NE(readBytes(target).find("cheque=777"), std::string::npos);
        // The lock stays beside the link.
        EXPECT_TRUE(fs::exists(c.link.parent_path() / ".dustdeal.ini.lock"));
        // In the second case the link and its target share a folder, so only the lock's name tells
        // which of them it was made for.
        EXPECT_FALSE(fs::exists(home / ".real.ini.lock"));
        fs::remove(c.link);
    }
}

TEST_F(LinksTest, ADanglingLinkIsWrittenThroughWhereItsTargetsFolderMayBeWritten) {
    const fs::path link = home / "dustdeal.ini";
    const fs::path synced = home / "synced";
    struct Case {
        const char* name;
        fs::path target;
        bool folderWritable;
    };
    const Case cases[] = {
        {"absolute target", synced / "dustdeal.ini", true},
        {"relative target", "synced/dustdeal.ini", true},
        {"target in a folder that does not exist", home / "gone" / "dustdeal.ini", false},
        {"target in a folder the user may not write", root.path() / "roots" / "dustdeal.ini",
         false},
    };
    // Made by the test's own user and not handed over, unlike synced, so the unprivileged user
    // does not own it.
    fs::create_directory(root.path() / "roots");
    fs::create_directory(synced);
    ASSERT_EQ(::chown(synced.c_str(), user.uid, user.gid), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(link);
        // The first two cases lead to the same file. Without this the second link would not
        // dangle, as the first case has just created its target.
        fs::remove(synced / "dustdeal.ini");
        makeLink(c.target, link, user.uid);
        // A relative target counts from the link's folder: "synced/dustdeal.ini" becomes
        // synced/dustdeal.ini under home.
        const fs::path created = c.target.is_absolute() ? c.target : home / c.target;
        const bool ran = asUser(root.path(), [&] {
            StoreRun run(link);
            // The reason depends on the folder: "gone" does not exist and cannot be created, while
            // "roots" exists and cannot be written.
            const std::string nothingSaved =
                writeErrorFor(link) + ": the folder " + created.parent_path().string() +
                (fs::exists(created.parent_path()) ? " cannot be written" : " cannot be created") +
                ", so nothing will be saved";
            // The warning is due at the start, before anything is saved. The failed save later
            // gives the shorter message without the reason.
            const std::vector<std::string> startErrors =
                c.folderWritable ? std::vector<std::string>{}
                                 : std::vector<std::string>{nothingSaved};
            EXPECT_EQ(run.errors(), startErrors);
            run.table.SetPurse(0, {2468, 0});
            EXPECT_EQ(saveFailure(*run.store), c.folderWritable ? "" : writeErrorFor(link));
        });
        if (!ran) {
            GTEST_SKIP() << "see the reason above";
        }
        // Compares the text stored in the link, so a relative target must still be relative after
        // the save.
        EXPECT_EQ(fs::read_symlink(link), c.target);
        if (c.folderWritable) {
            EXPECT_NE(readBytes(created).find("cheque=2468"), std::string::npos);
        } else {
            // symlink_status does not follow links, so even a dangling link left at this path
            // would count as existing.
            EXPECT_FALSE(fs::exists(fs::symlink_status(created)));
        }
    }
}

}  // namespace
}  // namespace dd::test
