// SPDX-License-Identifier: MIT
// What the user protected, what cannot be read and what is not a file is never replaced;
// what is replaced keeps its mode, owner, group and every hard link. Permissions are tried
// as an unprivileged user, since they do not bind root.
#include "child_process.h"
#include "profile_file.h"
#include "store_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dd::test {
namespace {

namespace fs = std::filesystem;

// Puts an awkward object or a restrictive mode at the settings path, starts the store on it and
// tries to save. StoreRun loads on construction, so whatever the start reports is in errors(),
// while saveFailure makes the save and hands back its message. Where the user's permissions
// matter, the parent prepares the file, a child drops to the unprivileged user and runs the store,
// and the parent then inspects bytes, mode and owner. Tests on file types and hard links need no
// other user and run the store directly.
const std::string kSavedFile =
    "; the player's own\n[Nevada]\nfowl=teal\nfriend=5\nfirkin=1\nfritter=9\n\n"
    "[Anvil]\ndrunk=1\ncheque=4321\neighty6=-50\n";

// lstat does not follow links, so a link put in the file's place would show up as itself. If the
// call fails, the expectation records it and the caller gets an all-zero struct.
struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

class ProtectedFilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder.path() / "dustdeal.ini";
    Identity user = unprivilegedIdentity();

    // The child must be able to create the lock and a replacement beside the file, so the folder
    // belongs to the user it becomes.
    void SetUp() override { giveToUser(folder.path()); }

    void giveToUser(const fs::path& path) const {
        ASSERT_EQ(::lchown(path.c_str(), user.uid, user.gid), 0) << std::strerror(errno);
    }

    // The file, given to owner, with mode.
    void writeFile(const std::string& bytes, mode_t mode, uid_t owner) const {
        // The group is the user's even when the owner is root. A root-owned file with mode 0644 is
        // thus readable to the user through the group bits but not writable, which the "someone
        // else's" cases rely on.
        writeBytes(file, bytes);
        ASSERT_EQ(::chown(file.c_str(), owner, user.gid), 0);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    }

    // The exact set matters: a temporary file left behind by a refused save would be a third
    // entry.
    void expectOnlyTheFileAndItsLock() const {
        EXPECT_EQ(folder.entries(), (std::set<std::string>{"dustdeal.ini", ".dustdeal.ini.lock"}));
    }
};

TEST_F(ProtectedFilesTest, AFileTheUserMayNotWriteIsNeverReplaced) {
    struct Case {
        const char* name;
        std::string contents;
        mode_t mode;
        bool ownedByRoot;
        // Empty where the start has nothing to write. Contents without fowl in [Nevada] count as a
        // first run, so the store already tries to write at the start and the refusal shows before
        // any save.
        std::vector<std::string> startupErrors;
    };
    const Case cases[] = {
        {"read-only, saved before", kSavedFile, 0444, false, {}},
        {"read-only, new", "; empty\n", 0444, false, {writeErrorFor(file)}},
        {"someone else's, saved before", kSavedFile, 0644, true, {}},
        {"someone else's, new", "", 0644, true, {writeErrorFor(file)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownedByRoot && ::geteuid() != 0) {
            std::printf("not tried (%s): only root can give a file to someone else\n", c.name);
            continue;
        }
        writeFile(c.contents, c.mode, c.ownedByRoot ? 0 : user.uid);
        // The change of user stays in the child, so the parent can still change the owner for the
        // next case.
        const int status = runInChild([&] {
            becomeUnprivileged(folder.path());
            StoreRun run(file);
            EXPECT_EQ(run.errors(), c.startupErrors);
            // Makes the table differ from the file, 99999 against 4321 in the saved cases, so that
            // unchanged bytes afterwards prove the save wrote nothing.
            run.table.SetPurse(0, {99999, 99999});
            EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
        });
        if (status == kChildSkipped) {
            GTEST_SKIP() << "see the reason above";
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(readBytes(file), c.contents);
        // st_mode also holds the file type: a read-only regular file gives 0100444, and the mask
        // leaves 0444.
        EXPECT_EQ(statOf(file).st_mode & 07777, c.mode);
        EXPECT_EQ(statOf(file).st_uid, c.ownedByRoot ? 0 : user.uid);
        expectOnlyTheFileAndItsLock();
    }
}

TEST_F(ProtectedFilesTest, EvenRootDoesNotReplaceAFileThatNobodyMayWrite) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "not running as root; the unprivileged case covers the user";
    }
    // Root may open a 0444 file for writing, so a failed open cannot be what stops this save: the
    // refusal has to come from the mode bits.
    writeFile(kSavedFile, 0444, 0);
    StoreRun run(file);
    EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
    EXPECT_EQ(readBytes(file), kSavedFile);
}

TEST_F(ProtectedFilesTest, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    // With 0200 the user may write the file but not read it, and a save would drop contents the
    // store never saw. Write permission alone must therefore not be enough.
    for (const mode_t mode : {0000, 0200}) {
        // The trace shows the mode in decimal: 0200 appears as 128.
        SCOPED_TRACE("mode " + std::to_string(mode));
        writeFile(kSavedFile, mode, user.uid);
        const int status = runInChild([&] {
            becomeUnprivileged(folder.path());
            StoreRun run(file);
            EXPECT_EQ(run.errors(), std::vector<std::string>{readErrorFor(file)});
            // The table stays on its defaults, 100 and 2, where the file holds 4321 and 5.
            EXPECT_EQ(run.table.purses()[0].Checks, 100);
            EXPECT_EQ(run.table.settings().standardBet, 2);
            EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
        });
        if (status == kChildSkipped) {
            GTEST_SKIP() << "see the reason above";
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(statOf(file).st_mode & 07777, mode);
        // Only after the mode has been checked may it be opened up, so that a parent without
        // root's rights can read the bytes back.
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        EXPECT_EQ(readBytes(file), kSavedFile);
    }
}

// A FIFO, a socket, a device or a folder in place of the file: opened for reading, the
// first two would hang the start and the device would never end.
TEST_F(ProtectedFilesTest, APathThatIsNotAFileIsNeitherReadNorReplaced) {
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::function<void()> make;
        // The type seen through links, so a case with a link names the type of its target.
        fs::file_type type;
    };
    const Case cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"link to a FIFO", [&] { fs::create_symlink(fifo, file); }, fs::file_type::fifo},
        {"link to an endless device", [&] { fs::create_symlink("/dev/zero", file); },
         fs::file_type::character},
        {"socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, file.c_str(), sizeof(address.sun_path) - 1);
             // bind creates the socket's entry in the folder, and the entry stays after close.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
             ::close(fd);
         },
         fs::file_type::socket},
        {"folder", [&] { fs::create_directory(file); }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case made. A link is removed itself and not its target, so the
        // FIFO and the device survive for later checks.
        fs::remove(file);
        c.make();
        StoreRun run(file);
        EXPECT_EQ(run.errors(), std::vector<std::string>{readErrorFor(file)});
        EXPECT_EQ(run.table.purses()[0].Checks, 100);
        EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
        // status follows links: had the save put a regular file in place of the link, or of the
        // object itself, the type would now be regular.
        EXPECT_EQ(fs::status(file).type(), c.type);
    }
    EXPECT_EQ(fs::status("/dev/zero").type(), fs::file_type::character);
}

// Someone else's FIFO where the lock file belongs would otherwise make every save go without
// a lock; a link there could point the lock's creation anywhere.
TEST_F(ProtectedFilesTest, SomethingElseThanAFileWhereTheLockBelongsIsRefused) {
    const fs::path lock = folder.path() / ".dustdeal.ini.lock";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
        {"folder", [&] { fs::create_directory(lock); }},
        {"link", [&] { fs::create_symlink(folder.path() / "elsewhere", lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings file is ordinary and writable in each case, so only the object at the
        // lock's path can cause the refusal.
        writeFile(kSavedFile, 0644, user.uid);
        c.make();
        StoreRun run(file);
        // The start gives the reason in full, while a later save fails with just the short
        // message.
        EXPECT_EQ(run.errors(),
                  std::vector<std::string>{writeErrorFor(file) + ": " + lock.string() +
                                           " is not a regular file, so nothing will be saved"});
        // Loading does not depend on the lock: the saved purse still reaches the table.
        EXPECT_EQ(run.table.purses()[0].Checks, 4321);
        EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
        EXPECT_EQ(readBytes(file), kSavedFile);
        // symlink_status looks at the entry itself. In the link case the target must not have been
        // created either, which the next check covers.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(lock)));
        EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));
        fs::remove(lock);
    }
}

TEST_F(ProtectedFilesTest, AReplacedFileKeepsItsModeAndItsOwnerWhereTheUserMaySetIt) {
    writeFile(kSavedFile, 0640, user.uid);
    const int status = runInChild([&] {
        becomeUnprivileged(folder.path());
        StoreRun run(file);
        run.table.SetPurse(0, {777, 0});
        EXPECT_EQ(saveFailure(*run.store), "");
    });
    ASSERT_NE(status, kChildSkipped) << "see the reason above";
    EXPECT_EQ(status, 0);
    // A file newly created with 0666 under the common umask 022 would have 0644, so 0640 shows
    // that the old mode was carried over.
    EXPECT_EQ(statOf(file).st_mode & 07777, 0640u);
    EXPECT_NE(readBytes(file).find("cheque=777"), std::string::npos);

    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a replaced file back to its owner";
    }
    // Root saving the user's file leaves it the user's.
    StoreRun run(file);
    // A file that root creates belongs to root, so a save that replaces this one must also hand
    // the new file to the old owner and group.
    run.table.SetPurse(0, {888, 0});
    EXPECT_EQ(saveFailure(*run.store), "");
    EXPECT_EQ(statOf(file).st_uid, user.uid);
    EXPECT_EQ(statOf(file).st_gid, user.gid);
    EXPECT_EQ(statOf(file).st_mode & 07777, 0640u);
}

TEST_F(ProtectedFilesTest, EveryHardLinkSeesTheSavedFile) {
    writeFile(kSavedFile, 0644, user.uid);
    const fs::path other = folder.path() / "backup-name.ini";
    fs::create_hard_link(file, other);
    // Renaming a new file over this name would leave the other name on the old inode with the old
    // bytes. The save has to write into the existing inode.
    StoreRun run(file);
    run.table.SetPurse(0, {2468, 0});
    EXPECT_EQ(saveFailure(*run.store), "");
    const std::string saved = readBytes(file);
    EXPECT_NE(saved.find("cheque=2468"), std::string::npos);
    EXPECT_TRUE(saved.starts_with("; the player's own\n"));
    EXPECT_EQ(readBytes(other), saved);
    // Equal bytes could also come from two separate files; one inode with two links rules that
    // out.
    EXPECT_EQ(statOf(file).st_ino, statOf(other).st_ino);
    EXPECT_EQ(statOf(file).st_nlink, 2u);
}

TEST_F(ProtectedFilesTest, AWritableFileInAFolderTheUserMayNotWriteIsSavedInPlace) {
    writeFile(kSavedFile, 0644, user.uid);
    // With the folder owned by root and closed to others, the user can neither create a lock nor a
    // temporary file in it, yet may still write the file itself.
    ASSERT_EQ(::chown(folder.path().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const int status = runInChild([&] {
        becomeUnprivileged(folder.path());
        if (::access(folder.path().c_str(), W_OK) == 0) {
            skipChild("this user may write every folder");
        }
        StoreRun run(file);
        run.table.SetPurse(0, {1357, 0});
        EXPECT_EQ(saveFailure(*run.store), "");
    });
    if (status == kChildSkipped) {
        GTEST_SKIP() << "see the reason above";
    }
    EXPECT_EQ(status, 0);
    EXPECT_NE(readBytes(file).find("cheque=1357"), std::string::npos);
    // The file alone, without the lock that saves in a writable folder leave behind.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"dustdeal.ini"});
}

}  // namespace
}  // namespace dd::test
