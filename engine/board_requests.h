// SPDX-License-Identifier: MIT
// Everything the table engine asks the board to show. The board implements it;
// tests implement it with a recording fake.
#pragma once

#include "types.h"

#include <array>
#include <cstdint>
#include <string>

namespace dd {

class BoardRequests {
public:
    virtual ~BoardRequests() = default;

    // Cards and case keeper.
    virtual void ShowSodaCard(Card soda) = 0;
    virtual void ShowTurnCards(Card player, Card banker) = 0;
    virtual void DrawCaseKeeper(const RankCounts& counts) = 0;

    // The log pane.
    virtual void ClearLog() = 0;
    virtual void AppendLogLine(const std::string& line) = 0;

    // Spots, read back from the table's ledger by the board.
    virtual void RedrawSpot(SpotIndex spot) = 0;
    virtual void RedrawAllSpots() = 0;
    virtual void HideAmountLabel(SpotIndex spot) = 0;
    virtual void UpdatePullItems() = 0;

    // Seats.
    virtual void SetChecksLabel(Seat seat, const std::string& text) = 0;
    virtual void ShowBrokeWarning(const std::string& message) = 0;
};

}  // namespace dd
