// SPDX-License-Identifier: MIT
// Thousands of random clicks, keys, menu commands and option changes on the real board, with
// the table's and the board's invariants and each event's outcome checked after every one.

#include "betting_controls.h"
#include "board_controls.h"
#include "board_driver.h"
#include "board_invariants.h"
#include "board_program.h"
#include "event_source.h"
#include "expectation_check.h"
#include "game_log.h"
#include "image_library.h"
#include "scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace dd::soak {
namespace {

// Both can be chosen for a run: DUSTDEAL_SOAK_SEED=7 DUSTDEAL_SOAK_EVENTS=200000 soak_tests.
constexpr std::uint32_t kDefaultSeed = 1859;
constexpr int kDefaultEventCount = 20000;
constexpr std::size_t kEventsRemembered = 12;
// Deferred deletions and paints are let through now and then, as the event loop would.
constexpr int kEventsBetweenLoopPasses = 64;

// Four seats, purses past three digits and below zero, parlay with a standard bet of 25: the
// stack labels show full numbers until the first purse change cuts them to three digits.
constexpr char kStartingSettings[] =
    "[Nevada]\nfowl=teal\nfriend=25\nfirkin=2\n"
    "[Anvil]\ndrunk=1\ncheque=2500\neighty6=-100\n"
    "[Harness]\ndrunk=1\ncheque=-1234\neighty6=-300\n"
    "[Kettle]\ndrunk=0\ncheque=1000\neighty6=-100\n"
    "[Lantern]\ndrunk=1\ncheque=999\neighty6=-100\n"
    "[Ridge]\ndrunk=1\ncheque=40\neighty6=-200\n";

// Unaccepted key events are the rule here: most keys go on to the window and stop there.
void quietKeyWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Keyboard event not accepted"))) {
        return;
    }
    fprintf(stderr, "%s\n", qPrintable(message));
}

// A positive number from the environment, or the default when the variable is unset.
std::uint64_t numberFromEnvironment(const char* name, std::uint64_t defaultValue) {
    const QByteArray text = qgetenv(name);
    if (text.isEmpty()) {
        return defaultValue;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok) {
        ADD_FAILURE() << name << "=" << text.toStdString() << " is not a number; using "
                      << defaultValue;
        return defaultValue;
    }
    return value;
}

// Seeds the table's shuffles from the run's seed: the same seed deals the same decks.
SeedSource tableSeeds(std::uint32_t seed) {
    return [words = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(words()); };
}

// How a failure names its run: enough to replay it.
std::string replay(std::uint32_t seed, int eventCount) {
    return "seed " + std::to_string(seed) + " (DUSTDEAL_SOAK_SEED=" + std::to_string(seed) +
           " DUSTDEAL_SOAK_EVENTS=" + std::to_string(eventCount) + " replays it)";
}

std::vector<std::string> lastLogLines(const GameLog& log, std::size_t count) {
    const QStringList lines = log.lines();
    std::vector<std::string> tail;
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - qsizetype(count)); i < lines.size();
         ++i) {
        tail.push_back(lines[i].toStdString());
    }
    return tail;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousHandler_ = qInstallMessageHandler(quietKeyWarnings);
        const auto settingsFile =
            std::filesystem::path(folder_.path().toStdString()) / "dustdeal.ini";
        std::ofstream(settingsFile) << kStartingSettings;
        program_ = startProgram(
            settingsFile, prompts_,
            [](int exitCode) {
                ADD_FAILURE() << "the program was ended with exit code " << exitCode;
                // The real end never returns; here the dialog must still close for the run to
                // stop.
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    dialog->reject();
                }
            },
            PictureSource{}, tableSeeds(seed_));
        program_->board->show();
        QApplication::processEvents();
        controls_ = findControls(*program_->board);
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            model_.labelShowsFull[seat] = true;  // as loaded
        }
    }

    void TearDown() override { qInstallMessageHandler(previousHandler_); }

    TableSnapshot snapshot() {
        return snapshotOf(program_->board->table(), program_->board->table().settings());
    }

    Observation observe(const Expectation& expected) {
        Observation seen{snapshot(),
                         expected.board,
                         program_->board->gameLog().lineCount(),
                         lastLogLines(program_->board->gameLog(), expected.logTail.size()),
                         {}};
        const FormBoard& board = *program_->board;
        seen.board.mode = {seen.table.state.PlacingMode, board.bettingControls().CopperMode(),
                           static_cast<int>(board.bettingControls().cursorNumber())};
        seen.board.pullItemsEnabled = controls_.itemPullBets->isEnabled();
        for (const ScriptedPrompts::Shown& shown : prompts_.shown) {
            seen.prompts.push_back(shown.text.toStdString());
        }
        return seen;
    }

    std::string recent() const {
        std::string text;
        for (const std::string& line : recent_) {
            text += "\n  " + line;
        }
        return text;
    }

    const std::uint32_t seed_ =
        static_cast<std::uint32_t>(numberFromEnvironment("DUSTDEAL_SOAK_SEED", kDefaultSeed));
    const int eventCount_ =
        static_cast<int>(numberFromEnvironment("DUSTDEAL_SOAK_EVENTS", kDefaultEventCount));
    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    std::unique_ptr<BoardProgram> program_;
    BoardControls controls_;
    BoardModel model_;
    std::deque<std::string> recent_;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(SoakTest, RandomPlayKeepsTheTableAndTheBoardConsistent) {
    EventSource source(seed_);
    BoardDriver driver(controls_, prompts_);
    SpotIcons icons;
    ASSERT_EQ(snapshot().purses[1].Checks, -1234) << "the starting settings were not loaded";
    ASSERT_TRUE(invariantFailures(controls_, snapshot(), model_, icons).empty());

    for (int count = 0; count < eventCount_; ++count) {
        const TableSnapshot before = snapshot();
        const SoakEvent event = source.next(before);
        const Expectation expected =
            predict(before, model_, program_->board->gameLog().lineCount(), event);
        prompts_.clear();
        driver.perform(event);
        ASSERT_TRUE(driver.dialogAnswered())
            << replay(seed_, eventCount_) << ", event " << count << " left a dialog open";

        const Observation seen = observe(expected);
        std::vector<std::string> problems = mismatches(expected, before, seen);
        const std::vector<std::string> broken =
            invariantFailures(controls_, seen.table, seen.board, icons);
        problems.insert(problems.end(), broken.begin(), broken.end());
        recent_.push_back(std::to_string(count) + ": " + describe(event));
        if (recent_.size() > kEventsRemembered) {
            recent_.pop_front();
        }
        if (!problems.empty()) {
            std::string report;
            for (const std::string& problem : problems) {
                report += "\n  " + problem;
            }
            FAIL() << replay(seed_, eventCount_) << ", event " << count << " (" << describe(event)
                   << "):" << report << "\nlast events:" << recent();
        }
        model_ = expected.board;
        if (count % kEventsBetweenLoopPasses == 0) {
            QApplication::processEvents();
        }
    }
}

// A failure names its seed; the seed must deal the same decks again for the run to replay.
TEST_F(SoakTest, TheRunsSeedDealsTheSameDecksAgain) {
    const auto deckOf = [this](std::uint32_t seed) {
        QTemporaryDir folder;
        const auto file = std::filesystem::path(folder.path().toStdString()) / "dustdeal.ini";
        std::ofstream(file) << kStartingSettings;
        const std::unique_ptr<BoardProgram> program = startProgram(
            file, prompts_, [](int) {}, PictureSource{}, tableSeeds(seed));
        return program->board->table().state().Deck;
    };
    EXPECT_EQ(deckOf(seed_), program_->board->table().state().Deck);
    EXPECT_NE(deckOf(seed_ + 1), program_->board->table().state().Deck);
}

}  // namespace
}  // namespace dd::soak
