// SPDX-License-Identifier: MIT
// The Edit menu's call of the turn for the current seat: when it may run, and what it asks.
#pragma once

#include "turn_call.h"
#include "types.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace dd {

class Prompts;
class Table;

// What the player is asked: the orders to choose from, or the call that stands.
struct CallQuestion {
    Seat seat = 0;
    std::vector<CallOrder> orders;
    std::int32_t stake = 0;     // offered first, or the standing call's
    std::int32_t maxStake = 0;  // the most the seat may stake
    std::int32_t odds = 0;      // a right call wins odds x the stake
    std::optional<CallOrder> standing;
};

struct CallAnswer {
    enum class Kind { Cancel, Call, Withdraw };
    Kind kind = Kind::Cancel;
    CallOrder order;
    std::int32_t stake = 0;
};

// The modal "Call the Turn" dialog, or a script in tests.
class CallTurnAsker {
public:
    virtual ~CallTurnAsker() = default;
    virtual CallAnswer askCall(const CallQuestion& question) = 0;
};

class TurnCallCommand {
public:
    TurnCallCommand(Table& table, Prompts& prompts, CallTurnAsker& asker);

    // Only with three cards of at least two ranks in the box, for a seated current seat.
    bool itemEnabled() const;
    void ItemCallTurnClick();

private:
    CallQuestion questionFor(Seat seat) const;

    Table& table_;
    Prompts& prompts_;
    CallTurnAsker& asker_;
};

}  // namespace dd
