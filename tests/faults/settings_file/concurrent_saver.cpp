// SPDX-License-Identifier: MIT
// One copy of the program exiting again and again: each round starts the settings store on
// the file, saves purses that name this copy and the round, and adds a key of its own.
#include "concurrent_rounds.h"
#include "profile_values.h"
#include "store_run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: concurrent_saver FILE COPY ROUNDS\n");
        return 2;
    }
    const int copy = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    try {
        for (int round = 1; round <= rounds; ++round) {
            dd::test::StoreRun run{std::filesystem::path(argv[1])};
            if (!run.errors().empty()) {
                std::fprintf(stderr, "concurrent_saver: %s\n", run.errors().front().c_str());
                return 1;
            }
            for (dd::Seat seat = 0; seat < dd::kSeatCount; ++seat) {
                run.table.SetPurse(seat, dd::test::roundPurse(copy, round));
            }
            run.store->SaveSettings();
            dd::test::ProfileValues(argv[1]).writeInteger(dd::test::copySection(copy),
                                                          dd::test::roundKey(round), round);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "concurrent_saver: %s\n", error.what());
        return 1;
    }
    return 0;
}
