// SPDX-License-Identifier: MIT
// The table, prompts and board that the betting, seat and key tests drive.
#pragma once

#include "betting_commands.h"
#include "command_dispatcher.h"
#include "fake_betting_board.h"
#include "game_settings.h"
#include "scripted_prompts.h"
#include "seats_and_keys.h"
#include "table.h"
#include "table_set_up.h"
#include "turn_call_command.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dd::test {

// The Call the Turn dialog, cancelled.
class CancellingAsker : public CallTurnAsker {
public:
    CallAnswer askCall(const CallQuestion&) override { return {}; }
};

class BettingFixture : public ::testing::Test {
protected:
    static constexpr SpotIndex kAce = 0;
    static constexpr SpotIndex kKing = 12;

    // A case's position is laid out through these, and read back through them.
    std::int32_t& bet(Seat seat, SpotIndex spot) {
        return tableSetUp.ledger().Bets.at(seat).at(spot);
    }
    bool& Coppered(Seat seat, SpotIndex spot) {
        return tableSetUp.ledger().Coppered.at(seat).at(spot);
    }
    std::int32_t& Checks(Seat seat) { return tableSetUp.purse(seat).Checks; }
    Seat current() const { return table.state().CurrentSeat; }

    // Forgets what the set-up of a case showed, so a test sees only its own command.
    void forgetCalls() {
        board.forget();
        board.viewCalls.clear();
        prompts.clear();
    }

    FakeBettingBoard board;
    ScriptedPrompts prompts;
    Table table{board, [] { return 1u; }};
    TableSetUp tableSetUp{table};
    GameSettings& settings = tableSetUp.settings();
    BettingCommands betting{table, prompts, board, board};
    SeatsAndKeys seats{table, betting, board, board};
    CancellingAsker asker;
    TurnCallCommand turnCall{table, prompts, asker};
    CommandDispatcher commands{{table, betting, seats, turnCall, board}};
};

}  // namespace dd::test
