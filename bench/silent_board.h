// SPDX-License-Identifier: MIT
// A board that shows nothing, so a benchmark times the engine alone.
#pragma once

#include "board_requests.h"

#include <string>

namespace dd::bench {

class SilentBoard : public BoardRequests {
public:
    void ShowSodaCard(Card) override {}
    void ShowTurnCards(Card, Card) override {}
    void DrawCaseKeeper(const RankCounts&) override {}
    void ClearLog() override {}
    void AppendLogLine(const std::string&) override {}
    void RedrawSpot(SpotIndex) override {}
    void RedrawAllSpots() override {}
    void HideAmountLabel(SpotIndex) override {}
    void UpdatePullItems() override {}
    void SetChecksLabel(Seat, const std::string&) override {}
    void ShowBrokeWarning(const std::string&) override {}
};

}  // namespace dd::bench
