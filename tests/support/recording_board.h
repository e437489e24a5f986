// SPDX-License-Identifier: MIT
// A BoardRequests fake that records every request in order, for tests of the engine and its users.
#pragma once

#include "board_requests.h"
#include "types.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dd::test {

class RecordingBoard : public BoardRequests {
public:
    // Every request as readable text, oldest first: "ShowSodaCard 17",
    // "AppendLogLine Tin player starts 100", "DrawCaseKeeper 1 0 0 0 0 0 0 0 0 0 0 0 0".
    const std::vector<std::string>& calls() const { return calls_; }

    // The log pane's lines as they stand now (ClearLog empties it).
    const std::vector<std::string>& log() const { return log_; }
    // Every line appended since construction or forget(), across ClearLog.
    const std::vector<std::string>& allLogLines() const { return allLogLines_; }

    const std::string& checksLabel(Seat seat) const { return checksLabels_.at(seat); }
    const std::vector<std::string>& brokeWarnings() const { return brokeWarnings_; }
    const RankCounts& caseKeeper() const { return caseKeeper_; }

    // How many recorded requests begin with `prefix` ("RedrawSpot 5", "ClearLog").
    std::size_t count(const std::string& prefix) const {
        return static_cast<std::size_t>(
            std::count_if(calls_.begin(), calls_.end(),
                          [&prefix](const std::string& call) { return call.starts_with(prefix); }));
    }

    // Drops the recorded requests and log history; what the board shows stays.
    void forget() {
        calls_.clear();
        allLogLines_.clear();
        brokeWarnings_.clear();
    }

    // Runs after each request is recorded, so a test can look at the table at that moment.
    std::function<void(const std::string& call)> onCall;

    void ShowSodaCard(Card soda) override { record("ShowSodaCard " + std::to_string(soda)); }
    void ShowTurnCards(Card player, Card banker) override {
        record("ShowTurnCards " + std::to_string(player) + " " + std::to_string(banker));
    }
    void DrawCaseKeeper(const RankCounts& counts) override {
        caseKeeper_ = counts;
        std::string call = "DrawCaseKeeper";
        for (const auto count : counts) {
            call += " " + std::to_string(count);
        }
        record(call);
    }
    void ClearLog() override {
        log_.clear();
        record("ClearLog");
    }
    void AppendLogLine(const std::string& line) override {
        log_.push_back(line);
        allLogLines_.push_back(line);
        record("AppendLogLine " + line);
    }
    void RedrawSpot(SpotIndex spot) override { record("RedrawSpot " + std::to_string(spot)); }
    void RedrawAllSpots() override { record("RedrawAllSpots"); }
    void HideAmountLabel(SpotIndex spot) override {
        record("HideAmountLabel " + std::to_string(spot));
    }
    void UpdatePullItems() override { record("UpdatePullItems"); }
    void SetChecksLabel(Seat seat, const std::string& text) override {
        checksLabels_.at(seat) = text;
        record("SetChecksLabel " + std::to_string(seat) + " " + text);
    }
    void ShowBrokeWarning(const std::string& message) override {
        brokeWarnings_.push_back(message);
        record("ShowBrokeWarning " + message);
    }

private:
    void record(std::string call) {
        calls_.push_back(std::move(call));
        if (onCall) {
            onCall(calls_.back());
        }
    }

    std::vector<std::string> calls_;
    std::vector<std::string> log_;
    std::vector<std::string> allLogLines_;
    std::vector<std::string> brokeWarnings_;
    std::array<std::string, kSeatCount> checksLabels_;
    RankCounts caseKeeper_{};
};

}  // namespace dd::test
