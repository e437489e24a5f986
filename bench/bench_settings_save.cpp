// SPDX-License-Identifier: MIT
// The cost of one Exit's save of the settings file against one QSaveFile commit of the same
// bytes into the same folder, taken in turn in the same run, so that both see the same disk
// and the same load. Prints both medians and their ratio with its goal.

#include "recording_board.h"
#include "settings_store.h"
#include "table.h"
#include "table_set_up.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int kDefaultRounds = 200;
constexpr double kGoal = 2.0;

using Clock = std::chrono::steady_clock;

const dd::ProductTexts kTexts = {"Dust Deal", "1.0", "",        "1993", "owner",
                                 "e-mail",    "box", "address", "quip"};

// Takes its own copy, so sorting leaves the caller's samples in the order they were measured. An
// even count averages the two middle values: 1, 2, 4 and 10 give 3. The list must hold at least
// one value, since an empty one has no middle to index.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Wall time on a steady clock, so time spent waiting for the disk counts and a change of the
// system clock does not.
template <typename Action>
double millisecondsOf(Action action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QByteArray bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream-buffer iterators copy every byte, whitespace included, which formatted extraction
    // would skip.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

void commitWithQSaveFile(const QString& file, const QByteArray& bytes) {
    QSaveFile saved(file);
    // The checks run in order, so commit, which puts the new file in place of the old one, is
    // reached only after a complete write. A failure ends the program, so no failed commit enters
    // the median.
    if (!saved.open(QIODevice::WriteOnly) || saved.write(bytes) != bytes.size() ||
        !saved.commit()) {
        std::fprintf(stderr, "bench_settings_save: QSaveFile failed on %s\n", qPrintable(file));
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

// Arguments: the folder to measure in (default: the temporary folder) and the rounds.
int main(int argc, char* argv[]) {
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // At least one round, so the medians have a sample; text that is no number reads as 0 and
    // becomes 1.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRounds;
    QTemporaryDir folder(base + QStringLiteral("/bench_settings_save-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_settings_save: no folder in %s\n", qPrintable(base));
        return EXIT_FAILURE;
    }
    const std::filesystem::path file =
        folder.filePath(QStringLiteral("dustdeal.ini")).toStdString();
    const QString other = folder.filePath(QStringLiteral("qsavefile.ini"));

    dd::test::RecordingBoard board;
    dd::Table table(board, [] { return 7u; });
    dd::SettingsStore store(file, table, kTexts);
    if (const auto problems = store.load().problems; !problems.empty()) {
        std::fprintf(stderr, "bench_settings_save: %s\n", problems.front().c_str());
        return EXIT_FAILURE;
    }
    // This save and commit are not timed. They supply the bytes to copy and leave both files in
    // place, so each timed round replaces an existing file.
    store.SaveSettings();
    const QByteArray bytes = bytesOf(file);
    commitWithQSaveFile(other, bytes);

    std::vector<double> saves;
    std::vector<double> commits;
    for (int round = 0; round < rounds; ++round) {
        // Changes the table outside the timing, so that a save has a new value to write: with
        // seven seats, round 8 gives seat 1 the value 8 where it held 1.
        dd::TableSetUp(table).purse(static_cast<dd::Seat>(round % dd::kSeatCount)).Checks = round;
        saves.push_back(millisecondsOf([&] { store.SaveSettings(); }));
        commits.push_back(millisecondsOf([&] { commitWithQSaveFile(other, bytes); }));
    }
    const double save = median(saves);
    const double commit = median(commits);
    // A save of 3 ms against a commit of 2 ms prints 1.50x. The goal is only printed; missing it
    // does not change the exit status.
    std::printf(
        "settings save %.3f ms median of %d against one QSaveFile commit %.3f ms: "
        "%.2fx (goal at most %.0fx), %zu bytes in %s\n",
        save, rounds, commit, save / commit, kGoal, static_cast<std::size_t>(bytes.size()),
        qPrintable(base));
    return EXIT_SUCCESS;
}
