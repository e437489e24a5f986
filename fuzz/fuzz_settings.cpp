// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as dustdeal.ini, loaded, edited and saved.
#include "profile_document.h"
#include "profile_file.h"
#include "recording_board.h"
#include "settings_store.h"
#include "table.h"

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

class QuietHost : public dd::SettingsHost {
public:
    void ApplySeating(const dd::GameSettings&) override {}
    void ReportError(const std::string&) override {}
};

const dd::ProductTexts kTexts = {"Dust Deal", "1.0", "",        "1993", "owner",
                                 "e-mail",    "box", "address", "quip"};

// A private folder, in memory where the system has one so that the writes'
// syncs stay cheap. Never destroyed, so that the exit handler can remove it.
const fs::path* privateFolder = nullptr;

void RemovePrivateFolder() {
    std::error_code ignored;
    fs::remove_all(*privateFolder, ignored);
}

const fs::path& PrivateFolder() {
    if (privateFolder == nullptr) {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "fuzz_settings-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        privateFolder = new fs::path(name);
        std::atexit(RemovePrivateFolder);
    }
    return *privateFolder;
}

void WriteInput(const fs::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        std::abort();
    }
    std::fclose(out);
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void EditThroughProfile(const fs::path& file) {
    dd::ProfileFile profile(file);
    const std::string title = profile.ReadString("welcome", "TITLE", "none");
    profile.ReadInteger("Nevada", "friend", -17);
    profile.ReadBool("Anvil", "drunk", true);
    profile.WriteString("Saloon", "piano", "out of tune");
    profile.WriteInteger("nevada", "fritter", -32768);
    profile.WriteBool("Ridge", "drunk", false);
    Require(profile.ReadString("SALOON", "Piano", "") == "out of tune");
    Require(profile.ReadInteger("Nevada", "FRITTER", 0) == -32768);
    Require(!profile.ReadBool("ridge", "drunk", true));
    Require(profile.ReadString("welcome", "TITLE", "none") == title);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Require(dd::ProfileDocument::Parse(bytes).Serialize() == bytes);

    const fs::path file = PrivateFolder() / "dustdeal.ini";
    WriteInput(file, bytes);
    dd::test::RecordingBoard board;
    dd::GameSettings settings;
    dd::Table table(board, settings, [] { return 1u; });
    QuietHost host;
    dd::SettingsStore store(file, settings, table, host, kTexts);
    Require(settings.standardBet >= 1 && settings.standardBet <= 100);
    Require(static_cast<int>(settings.betMode) <= 2);

    WriteInput(file, bytes);
    EditThroughProfile(file);
    store.SaveSettings();
    return 0;
}
