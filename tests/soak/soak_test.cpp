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
#include <string>
#include <vector>

namespace dd::soak {
namespace {

constexpr std::uint32_t kSeed = 1859;
constexpr int kEventCount = 20000;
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
        program_ = startProgram(settingsFile, prompts_, [](int exitCode) {
            ADD_FAILURE() << "the program was ended with exit code " << exitCode;
            // The real end never returns; here the dialog must still close for the run to stop.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        program_->board->show();
        QApplication::processEvents();
        controls_ = findControls(*program_->board);
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            model_.labelShowsFull[seat] = true;  // as loaded
        }
    }

    void TearDown() override { qInstallMessageHandler(previousHandler_); }

    TableSnapshot snapshot() { return snapshotOf(program_->board->table(), program_->settings); }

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

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    std::unique_ptr<BoardProgram> program_;
    BoardControls controls_;
    BoardModel model_;
    std::deque<std::string> recent_;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(SoakTest, RandomPlayKeepsTheTableAndTheBoardConsistent) {
    EventSource source(kSeed);
    BoardDriver driver(controls_, prompts_);
    SpotIcons icons;
    ASSERT_EQ(snapshot().purses[1].Checks, -1234) << "the starting settings were not loaded";
    ASSERT_TRUE(invariantFailures(controls_, snapshot(), model_, icons).empty());

    for (int count = 0; count < kEventCount; ++count) {
        const TableSnapshot before = snapshot();
        const SoakEvent event = source.next(before);
        const Expectation expected =
            predict(before, model_, program_->board->gameLog().lineCount(), event);
        prompts_.clear();
        driver.perform(event);
        ASSERT_TRUE(driver.dialogAnswered()) << "seed " << kSeed << ", event " << count;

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
            FAIL() << "seed " << kSeed << ", event " << count << " (" << describe(event)
                   << "):" << report << "\nlast events:" << recent();
        }
        model_ = expected.board;
        if (count % kEventsBetweenLoopPasses == 0) {
            QApplication::processEvents();
        }
    }
}

}  // namespace
}  // namespace dd::soak
