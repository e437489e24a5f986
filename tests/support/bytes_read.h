// SPDX-License-Identifier: MIT
// The bytes this process has read from files so far, as the kernel counts them, so that a test
// can check how often a large file was read instead of timing the reading.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace dd::test {

// "rchar" of /proc/self/io: every byte that read() and its kin returned, all threads together.
inline std::uint64_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:") {
            return value;
        }
    }
    return 0;
}

}  // namespace dd::test
