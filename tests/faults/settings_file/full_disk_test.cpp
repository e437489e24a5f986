// SPDX-License-Identifier: MIT
// A save on a full disk fails whole: the old file stays byte for byte under every name, and
// the next save, with room again, succeeds. The disk is a small tmpfs in a mount namespace
// of the test's own, where the system allows one.
#include "child_process.h"
#include "store_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>

namespace dd::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;

// In a child: a small tmpfs on folder, seen by this process alone.
void mountSmallDisk(const fs::path& folder) {
    const auto skip = [](const char* step) {
        skipChild(std::string("cannot ") + step + " for a small disk: " + std::strerror(errno));
    };
    if (::unshare(CLONE_NEWNS) != 0) {
        skip("make a mount namespace");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        skip("make the mounts private");
    }
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        skip("mount a tmpfs");
    }
}

// Grows filler until not one more byte fits.
void fillDisk(const fs::path& filler) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(kPage, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
}

// A saved file just short of one page, so that a save with longer purses needs a second.
std::string almostAPage() {
    std::string text =
        "[Nevada]\nfowl=teal\nfriend=5\nfirkin=1\nfritter=9\n\n[Anvil]\ndrunk=1\ncheque=1\n; ";
    text += std::string(kPage - 10 - text.size(), 'c');
    return text + "\n";
}

TEST(FullDisk, ASaveThatFindsNoRoomLeavesTheOldFileUnderEveryName) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "two hard links" : "one name");
        TempFolder folder;
        const int status = runInChild([&] {
            mountSmallDisk(folder.path());
            const fs::path file = folder.path() / "dustdeal.ini";
            const fs::path other = folder.path() / "other-name.ini";
            const std::string before = almostAPage();
            writeBytes(file, before);
            if (linked) {
                fs::create_hard_link(file, other);
            }
            StoreRun run(file);
            EXPECT_EQ(run.errors(), std::vector<std::string>{});
            for (Seat seat = 0; seat < kSeatCount; ++seat) {
                run.table.SetPurse(seat, {2000000000, -2000000000});
            }
            fillDisk(folder.path() / "filler");

            EXPECT_EQ(saveFailure(*run.store), writeErrorFor(file));
            EXPECT_EQ(readBytes(file), before);
            EXPECT_EQ(fs::file_size(file), before.size());
            if (linked) {
                EXPECT_EQ(readBytes(other), before);
            }
            EXPECT_EQ(fs::hard_link_count(file), linked ? 2u : 1u);

            fs::remove(folder.path() / "filler");
            EXPECT_EQ(saveFailure(*run.store), "");
            const std::string saved = readBytes(file);
            EXPECT_NE(saved.find("cheque=2000000000"), std::string::npos);
            EXPECT_GT(saved.size(), kPage);
            if (linked) {
                EXPECT_EQ(readBytes(other), saved);
            }
        });
        if (status == kChildSkipped) {
            GTEST_SKIP() << "see the reason above";
        }
        EXPECT_EQ(status, 0);
    }
}

}  // namespace
}  // namespace dd::test
