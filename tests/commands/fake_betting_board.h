// SPDX-License-Identifier: MIT
// A board for the betting and seat tests: the engine's recording board plus a BettingView that
// keeps what the window would show and records each change in order.
#pragma once

#include "betting_view.h"
#include "recording_board.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dd::test {

// Stands in for the window: a setter stores the new value and appends a line to viewCalls, and the
// getters hand the stored value back, so the code under test reads its own changes. Calls that
// RecordingBoard also handles go to it first and are then noted here, which puts redraws, log
// lines and view changes into one sequence. Tests may also write the fields directly to lay out a
// state, and that leaves no line in viewCalls.
class FakeBettingBoard : public RecordingBoard, public BettingView {
public:
    // The array's own initialiser makes every entry false; the fill starts the board with all
    // stacks showing.
    FakeBettingBoard() { stackVisible.fill(true); }

    // The view changes in order, with the log's and the redraws as well.
    std::vector<std::string> viewCalls;

    // The cursor and copperMode are stored apart and neither setter touches the other, so a test
    // can catch them out of step, as with copper on under the Placing cursor.
    BoardCursor cursor = BoardCursor::Placing;
    bool copperMode = false;
    bool placeButtonVisible = true;
    bool pullButtonVisible = false;
    QString pullLabelText = QStringLiteral("&Place");
    bool pullLabelVisible = true;
    QString pullBetsCaption = QStringLiteral("&Pull Bets");
    bool pullItemsEnabled = false;
    std::array<bool, kSeatCount> stackVisible{};
    // Empty until placeRing is called, which keeps "never moved" apart from "moved to seat 0".
    // Showing or hiding the ring leaves it alone.
    std::optional<Seat> ringSeat;  // where the ring was last placed
    bool ringVisible = false;
    bool toolTipsEnabled = true;
    // Kept in call order with repeats; the fixture's forgetCalls does not empty it.
    std::vector<std::pair<Seat, SpotIndex>> shownSeatBets;

    BoardCursor cursorNumber() const override { return cursor; }
    void setCursorNumber(BoardCursor number) override {
        cursor = number;
        // The enum is noted as its number, so going back to Placing reads "SetCursorNumber 5".
        note("SetCursorNumber " + std::to_string(static_cast<int>(number)));
    }
    bool CopperMode() const override { return copperMode; }
    void SetCopperMode(bool on) override {
        copperMode = on;
        // to_string turns a bool into 1 or 0, and expected lines must be written that way.
        note("SetCopperMode " + std::to_string(on));
    }
    void setPlaceButtonVisible(bool visible) override {
        placeButtonVisible = visible;
        note("SetPlaceButtonVisible " + std::to_string(visible));
    }
    void setPullButtonVisible(bool visible) override {
        pullButtonVisible = visible;
        note("SetPullButtonVisible " + std::to_string(visible));
    }
    void setPullLabelText(const QString& text) override {
        pullLabelText = text;
        note("SetPullLabelText " + text.toStdString());
    }
    void setPullLabelVisible(bool visible) override {
        pullLabelVisible = visible;
        note("SetPullLabelVisible " + std::to_string(visible));
    }
    void setPullBetsCaption(const QString& caption) override {
        pullBetsCaption = caption;
        note("SetPullBetsCaption " + caption.toStdString());
    }
    void setPullItemsEnabled(bool enabled) override {
        pullItemsEnabled = enabled;
        note("SetPullItemsEnabled " + std::to_string(enabled));
    }
    void ShowSeatBet(Seat seat, SpotIndex spot) override {
        shownSeatBets.emplace_back(seat, spot);
        note("ShowSeatBet " + std::to_string(seat) + " " + std::to_string(spot));
    }
    void RedrawAllSpots() override {
        // Without the base call, the recording board's count of redraws would stay at zero and
        // checks on it would pass for the wrong reason.
        RecordingBoard::RedrawAllSpots();
        note("RedrawAllSpots");
    }
    void RedrawSpot(SpotIndex spot) override {
        RecordingBoard::RedrawSpot(spot);
        note("RedrawSpot " + std::to_string(spot));
    }
    void SetChecksLabel(Seat seat, const std::string& text) override {
        RecordingBoard::SetChecksLabel(seat, text);
        note("SetChecksLabel " + std::to_string(seat) + " " + text);
    }
    void ShowBrokeWarning(const std::string& message) override {
        RecordingBoard::ShowBrokeWarning(message);
        note("ShowBrokeWarning " + message);
    }
    void ClearLog() override {
        RecordingBoard::ClearLog();
        note("ClearLog");
    }
    void AppendLogLine(const std::string& line) override {
        RecordingBoard::AppendLogLine(line);
        note("AppendLogLine " + line);
    }
    void setStackVisible(Seat seat, bool visible) override {
        // at() throws for a seat outside the array instead of writing past it.
        stackVisible.at(seat) = visible;
        note("SetStackVisible " + std::to_string(seat) + " " + std::to_string(visible));
    }
    void placeRing(Seat seat) override {
        ringSeat = seat;
        note("PlaceRing " + std::to_string(seat));
    }
    void setRingVisible(bool visible) override {
        ringVisible = visible;
        note("SetRingVisible " + std::to_string(visible));
    }
    void setToolTipsEnabled(bool enabled) override {
        toolTipsEnabled = enabled;
        note("SetToolTipsEnabled " + std::to_string(enabled));
    }

private:
    // The one place that appends, so the order of viewCalls is the order of the calls.
    void note(std::string call) { viewCalls.push_back(std::move(call)); }
};

}  // namespace dd::test
