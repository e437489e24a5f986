// SPDX-License-Identifier: MIT
// Loading a settings file of six megabytes, against one read of the same file: the load reads
// and parses the file once, so it should take about as long as one read (goal < 2 reads).

#include "profile_file.h"
#include "settings_store.h"
#include "silent_board.h"
#include "table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dd::bench {
namespace {

class QuietHost : public SettingsHost {
public:
    void ApplySeating(const GameSettings&) override {}
    void reportError(const std::string&) override {}
};

// A file in a fresh folder, removed at the end of the run.
class LargeSettingsFile {
public:
    LargeSettingsFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dustdeal-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::string text;
        for (int i = 0; text.size() < 6'000'000; ++i) {
            text += "[Section" + std::to_string(i) + "]\nsome key=" + std::string(100, 'v') + "\n";
        }
        text += "[Nevada]\nfowl=teal\nfriend=8\nfirkin=1\n[Wagon]\ncheque=77\n";
        std::ofstream(path(), std::ios::binary) << text;
    }
    ~LargeSettingsFile() { std::filesystem::remove_all(folder_); }

    std::filesystem::path path() const { return folder_ / "dustdeal.ini"; }

private:
    std::filesystem::path folder_;
};

const LargeSettingsFile& file() {
    static const LargeSettingsFile file;
    return file;
}

void BM_OneRead(benchmark::State& state) {
    const ProfileFile profile(file().path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.readInteger("Wagon", "cheque", 0));
    }
}
BENCHMARK(BM_OneRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadSettings(benchmark::State& state) {
    SilentBoard board;
    GameSettings settings;
    Table table{board, settings};
    QuietHost host;
    for (auto _ : state) {
        const SettingsStore store(file().path(), settings, table, host, ProductTexts{});
        benchmark::DoNotOptimize(table.purses());
    }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dd::bench

BENCHMARK_MAIN();
