// SPDX-License-Identifier: MIT
// Saves the next version of the settings file, again and again, until it is killed. Says
// "saved" on its standard output once its first save is done, and nothing after.
#include "profile_file.h"
#include "profile_values.h"
#include "saved_versions.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_saver FILE\n");
        return 2;
    }
    try {
        dd::test::ProfileValues profile(argv[1]);
        const std::string current =
            profile.readString(dd::test::kSavedSection, dd::test::kSavedKey, "");
        long long version = dd::test::claimedVersion(current).value_or(0);
        for (bool first = true;; first = false) {
            ++version;
            profile.writeString(dd::test::kSavedSection, dd::test::kSavedKey,
                                dd::test::savedPayload(version));
            if (first) {
                std::fputs("saved\n", stdout);
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "settings_saver: %s\n", error.what());
        return 1;
    }
}
