// SPDX-License-Identifier: MIT
// Checks that must run in a process of their own: as an unprivileged user, whom file
// permissions bind (the tests often run as root), or in a mount namespace of their own.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dd::test {

// The exit status of a child that could not set itself up; the test is then skipped.
inline constexpr int kChildSkipped = 77;

// Ends the child: its checks cannot run here, for the reason printed.
[[noreturn]] inline void skipChild(const std::string& reason) {
    std::printf("SKIPPED: %s\n", reason.c_str());
    std::fflush(stdout);
    ::_exit(kChildSkipped);
}

// Runs body in a forked child and returns its exit status: 0 when every check in it
// passed, 1 when one failed (its message is printed by the child), kChildSkipped.
inline int runInChild(const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

struct Identity {
    uid_t uid;
    gid_t gid;
};

// The user whom permissions bind: nobody when the tests run as root, else the user itself.
inline Identity unprivilegedIdentity() {
    if (::geteuid() != 0) {
        return {::geteuid(), ::getegid()};
    }
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? Identity{nobody->pw_uid, nobody->pw_gid}
                             : Identity{::geteuid(), ::getegid()};
}

// In a child: drops root for the unprivileged user, or skips when there is none or when that
// user cannot reach the test's folder (a temporary folder private to root).
inline void becomeUnprivileged(const std::filesystem::path& testFolder) {
    if (::geteuid() != 0) {
        return;
    }
    const Identity user = unprivilegedIdentity();
    if (user.uid == 0 || ::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 ||
        ::setuid(user.uid) != 0) {
        skipChild("running as root with no unprivileged user to switch to");
    }
    if (::access(testFolder.parent_path().c_str(), X_OK) != 0) {
        skipChild("the unprivileged user cannot reach " + testFolder.parent_path().string() +
                  "; set TMPDIR to a folder it can reach");
    }
}

}  // namespace dd::test
