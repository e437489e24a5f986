// SPDX-License-Identifier: MIT
// Spawns the baseline window and the board's start-up in turn, each as a real process, and
// prints the median start-up to first paint and the median peak memory of each as ratios.
// The board starts as a returning player's does, from the settings file of an earlier run,
// and also as on the very first run, which writes a new file.

#include "process_figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kDefaultRuns = 15;
constexpr int kProcessTimeoutMs = 60'000;
constexpr double kStartupGoal = 1.2;
constexpr double kMemoryGoal = 1.12;
constexpr double kTranslatedMemoryGoal = 1.12;

struct Reading {
    double startupMs = 0;
    double peakMib = 0;
};

struct Samples {
    std::vector<double> startupMs;
    std::vector<double> peakMib;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<std::int64_t> field(const QString& report, const QString& name) {
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 2 && words[0] == name) {
            bool ok = false;
            const std::int64_t value = words[1].toLongLong(&ok);
            if (ok) {
                return value;
            }
        }
    }
    return std::nullopt;
}

// Both programs run on the X platform, whatever the caller's environment asks for, so that
// both pay for the same real connection and paints; in English unless a language is given,
// as a desktop in that language would set it.
std::optional<Reading> runOnce(const QString& program, const QStringList& arguments = {},
                               const QString& language = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANGUAGE"),
                       language.isEmpty() ? QStringLiteral("C") : language);
    environment.insert(QStringLiteral("LANG"), language.isEmpty()
                                                   ? QStringLiteral("C.UTF-8")
                                                   : language + QStringLiteral(".UTF-8"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const std::int64_t started = dd::bench::monotonicNanoseconds();
    process.start(program, arguments);
    if (!process.waitForFinished(kProcessTimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not finish cleanly\n", qPrintable(program));
        return std::nullopt;
    }
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    const auto painted = field(report, QStringLiteral("first-paint-ns"));
    const auto peak = field(report, QStringLiteral("peak-rss-kib"));
    if (!painted || !peak) {
        std::fprintf(stderr, "%s printed no report\n", qPrintable(program));
        return std::nullopt;
    }
    return Reading{static_cast<double>(*painted - started) / 1e6,
                   static_cast<double>(*peak) / 1024};
}

void printFigure(const char* what, double board, double baseline, const char* unit, double goal) {
    std::printf("%s %.2fx baseline (goal <= %gx): board %.1f %s, baseline %.1f %s\n", what,
                board / baseline, goal, board, unit, baseline, unit);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : kDefaultRuns;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString baselineProgram = here.filePath(QStringLiteral("bench_baseline_window"));
    const QString boardProgram = here.filePath(QStringLiteral("bench_startup_board"));

    // One folder keeps the settings file between runs, as beside the installed program.
    QTemporaryDir returningFolder;
    const QStringList returning{returningFolder.path()};

    Samples baseline;
    Samples board;
    Samples firstRun;
    Samples german;
    // The first round writes the returning player's file and warms the file cache; it is not
    // counted. Then the programs alternate, so a change in the machine's load falls on all.
    for (int run = 0; run <= runs; ++run) {
        const auto baselineReading = runOnce(baselineProgram);
        const auto boardReading = runOnce(boardProgram, returning);
        const auto firstRunReading = runOnce(boardProgram);
        const auto germanReading = runOnce(boardProgram, returning, QStringLiteral("de_DE"));
        if (!baselineReading || !boardReading || !firstRunReading || !germanReading) {
            return 1;
        }
        if (run == 0) {
            continue;
        }
        baseline.startupMs.push_back(baselineReading->startupMs);
        baseline.peakMib.push_back(baselineReading->peakMib);
        board.startupMs.push_back(boardReading->startupMs);
        board.peakMib.push_back(boardReading->peakMib);
        firstRun.startupMs.push_back(firstRunReading->startupMs);
        german.startupMs.push_back(germanReading->startupMs);
        german.peakMib.push_back(germanReading->peakMib);
    }
    std::printf("median of %d runs each, X platform (xcb)\n", runs);
    printFigure("start-up", median(board.startupMs), median(baseline.startupMs), "ms",
                kStartupGoal);
    printFigure("first start (writes the settings file)", median(firstRun.startupMs),
                median(baseline.startupMs), "ms", kStartupGoal);
    printFigure("peak memory", median(board.peakMib), median(baseline.peakMib), "MiB", kMemoryGoal);
    printFigure("start-up with the German catalogue", median(german.startupMs),
                median(baseline.startupMs), "ms", kStartupGoal);
    printFigure("peak memory with the German catalogue", median(german.peakMib),
                median(baseline.peakMib), "MiB", kTranslatedMemoryGoal);
    return 0;
}
