// SPDX-License-Identifier: MIT
// One running copy per settings file: a later claim on the same file, by any path, raises the
// running copy's window and ends; another file, a claim let go, and strangers on the socket do
// not stand in its way.

#include "single_table.h"

#include "claim_socket.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include <sys/socket.h>
#include <unistd.h>

namespace dd::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Claims file on a thread of its own while this one answers, as a second start would while the
// running copy's loop goes on; true when that claim was handed to the running copy.
bool claimedFromAnotherStart(const fs::path& file) {
    std::future<bool> handedOver =
        std::async(std::launch::async, [file] { return SingleTable(file).handedToRunningCopy(); });
    while (handedOver.wait_for(1ms) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return handedOver.get();
}

// Lets the running copy's loop read what came in.
void answerWaitingStarts() {
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
    }
}

class SingleTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        file_ = fs::path(folder_.path().toStdString()) / "dustdeal.ini";
    }

    QTemporaryDir folder_;
    fs::path file_;
};

TEST_F(SingleTableTest, ALaterStartOnTheSameFileByAnyPathRaisesTheRunningWindow) {
    // The running copy's first start wrote the file.
    std::ofstream(file_) << "[Nevada]\n";
    fs::create_directory(file_.parent_path() / "beside");
    fs::create_symlink(file_, file_.parent_path() / "beside" / "linked.ini");
    const fs::path paths[] = {file_, file_.parent_path() / "beside" / ".." / "dustdeal.ini",
                              file_.parent_path() / "beside" / "linked.ini"};

    SingleTable running(file_);
    ASSERT_FALSE(running.handedToRunningCopy());
    QWidget window;
    running.raiseOnRequest(window);
    for (const fs::path& path : paths) {
        window.hide();
        EXPECT_TRUE(claimedFromAnotherStart(path)) << path;
        EXPECT_TRUE(window.isVisible()) << path;
    }
}

TEST_F(SingleTableTest, AnotherFileOrAClaimLetGoIsATableOfItsOwn) {
    const fs::path other = file_.parent_path() / "other.ini";
    {
        SingleTable running(file_);
        QWidget window;
        running.raiseOnRequest(window);
        EXPECT_FALSE(claimedFromAnotherStart(other));
        EXPECT_FALSE(window.isVisible());
    }
    // The name vanished with its socket: the next start plays.
    const SingleTable next(file_);
    EXPECT_FALSE(next.handedToRunningCopy());
}

// The claim's name as the program forms it, for a stranger to connect to.
std::string claimNameOf(const fs::path& file) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(fs::weakly_canonical(file).string()),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return "dustdeal-" + std::to_string(::geteuid()) + "-" + digest.toStdString();
}

TEST_F(SingleTableTest, ConnectionsThatAskNothingRaiseNothingAndBlockNoLaterStart) {
    SingleTable running(file_);
    QWidget window;
    running.raiseOnRequest(window);
    const std::string name = claimNameOf(file_);
    // One that closes at once, one that asks for something else, one that never ends its line
    // and one that stays connected without a word.
    {
        const FileDescriptor closed = claim::connectTo(name, 1s);
        ASSERT_TRUE(closed.valid());
    }
    const FileDescriptor other = claim::connectTo(name, 1s);
    ASSERT_TRUE(claim::sendAll(other.get(), "quit\n"));
    const FileDescriptor endless = claim::connectTo(name, 1s);
    ASSERT_TRUE(claim::sendAll(endless.get(), std::string(200, 'r')));
    const FileDescriptor silent = claim::connectTo(name, 1s);
    ASSERT_TRUE(silent.valid());
    answerWaitingStarts();
    EXPECT_FALSE(window.isVisible());
    // The running copy closed the two that spoke without asking to raise.
    for (const FileDescriptor* answered : {&other, &endless}) {
        ASSERT_TRUE(claim::waitToRead(answered->get(), 1s));
        char byte = 0;
        EXPECT_LE(::recv(answered->get(), &byte, 1, MSG_DONTWAIT), 0);
    }

    EXPECT_TRUE(claimedFromAnotherStart(file_));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace dd::test
