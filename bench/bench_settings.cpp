// SPDX-License-Identifier: MIT
// Loading a settings file at the size limit, against one read of the same file: the load reads
// and parses the file once, so it should take about as long as one read (goal < 2 reads). And
// the start on a file of a terabyte, which is refused without being read.

#include "disk_file.h"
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

// A file of exactly kLargestSettingsFile bytes in a fresh folder, removed at the end of the
// run, and a sparse terabyte beside it.
class LargeSettingsFile {
public:
    LargeSettingsFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dustdeal-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directory(folder_ / "huge");
        const std::string keys = "[Nevada]\nfowl=teal\nfriend=8\nfirkin=1\n[Wagon]\ncheque=77\n";
        std::string text;
        for (int i = 0; text.size() + 200 + keys.size() < kLargestSettingsFile; ++i) {
            text += "[Section" + std::to_string(i) + "]\nsome key=" + std::string(100, 'v') + "\n";
        }
        text += keys;
        text += "; " + std::string(kLargestSettingsFile - text.size() - 3, 'c') + "\n";
        std::ofstream(path(), std::ios::binary) << text;
        std::ofstream(hugePath(), std::ios::binary) << keys;
        std::filesystem::resize_file(hugePath(), std::uintmax_t{1} << 40);
    }
    ~LargeSettingsFile() { std::filesystem::remove_all(folder_); }

    std::filesystem::path path() const { return folder_ / "dustdeal.ini"; }
    std::filesystem::path hugePath() const { return folder_ / "huge" / "dustdeal.ini"; }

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
        benchmark::DoNotOptimize(readProfileInteger(profile.read(), "Wagon", "cheque", 0));
    }
}
BENCHMARK(BM_OneRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// Starts the store on the file again and again, as the program's start-up does once.
void loadRepeatedly(benchmark::State& state, const std::filesystem::path& path) {
    SilentBoard board;
    Table table{board};
    for (auto _ : state) {
        SettingsStore store(path, table, ProductTexts{});
        table.RestoreSaved(store.load().table);
        benchmark::DoNotOptimize(table.purses());
    }
}

void BM_LoadSettings(benchmark::State& state) {
    loadRepeatedly(state, file().path());
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadRefusedTerabyte(benchmark::State& state) {
    loadRepeatedly(state, file().hugePath());
}
BENCHMARK(BM_LoadRefusedTerabyte)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dd::bench

BENCHMARK_MAIN();
