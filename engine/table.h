// SPDX-License-Identifier: MIT
// The table: deck and deal, bets ledger and purses, and turn settlement.
#pragma once

#include "board_requests.h"
#include "game_settings.h"
#include "turn_call.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace dd {

// The dealing box before the first shuffle: cards 0..51 in order.
constexpr std::array<Card, kCardCount> orderedDeck() {
    std::array<Card, kCardCount> deck{};
    for (int i = 0; i < kCardCount; ++i) {
        deck[i] = static_cast<Card>(i);
    }
    return deck;
}

struct TableState {
    std::array<Card, kCardCount> Deck = orderedDeck();
    std::int32_t DeckPosition = 0;
    RankCounts CaseCounts{};
    Seat CurrentSeat = 0;
    bool PlacingMode = true;
    bool ClearLogOnBet = false;
};

struct BetsLedger {
    std::array<std::array<std::int32_t, kSpotCount>, kSeatCount> Bets{};
    std::array<std::array<bool, kSpotCount>, kSeatCount> Coppered{};
};

// A seat's checks at a new game, and what its balance owes for them.
inline constexpr std::int32_t kFreshStack = 100;
// A stack label and a spot's amount show at most three digits.
inline constexpr std::int32_t kLabelModulus = 1000;

struct SeatPurse {
    std::int32_t Checks = kFreshStack;
    std::int32_t Balance = -kFreshStack;

    friend bool operator==(const SeatPurse&, const SeatPurse&) = default;
};

// What the settings file keeps of a table between runs.
struct SavedTable {
    GameSettings settings;
    std::array<SeatPurse, kSeatCount> purses{};

    friend bool operator==(const SavedTable&, const SavedTable&) = default;
};

// Why the house refuses a placement, if it does.
enum class PlacementCheck {
    Allowed,
    NoCredit,   // no credit: nothing in hand to place
    OverLimit,  // the bet on the spot would stand above the plain limit
};

// What one turn did to a seat's worth: checks won, lost on losing bets and lost to splits.
struct SeatTurnTally {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t lostToSplits = 0;
};

// Gives words of entropy for the shuffling generator, which the table seeds once, when it is
// made; the default reads the system's entropy. Tests pass a fixed source to fix every deck.
using SeedSource = std::function<std::uint32_t()>;
std::uint32_t entropySeed();

class Table {
public:
    explicit Table(BoardRequests& board, SeedSource seedSource = entropySeed);

    // Read access for the board, the dialogs and the settings store; they change the table only
    // through the operations below.
    const TableState& state() const { return state_; }
    const BetsLedger& ledger() const { return ledger_; }
    const std::array<SeatPurse, kSeatCount>& purses() const { return purses_; }

    // Deal.
    void ShuffleDeck();
    void ClearCaseCounts();
    void StartDeal();
    void PlayTurn();
    void NewGame();

    // Ledger and purses.
    void ClearSeatBets(Seat seat);
    void ClearAllBets();
    std::int32_t SeatWorth(Seat seat) const;
    void AdjustChecks(Seat seat, std::int32_t delta);
    void AddToBet(Seat seat, SpotIndex spot, std::int32_t delta);
    std::int32_t SumOfBets(Seat seat) const;
    void ReturnAllBets(Seat seat);
    // A purse as the settings file keeps it.
    void SetPurse(Seat seat, const SeatPurse& purse);
    // The settings file's table at start-up: the settings, and each purse with its full
    // number of checks on the stack label.
    void RestoreSaved(const SavedTable& saved);

    // Whether the house lets the seat move this many checks from its hand onto the spot.
    PlacementCheck CheckPlacement(Seat seat, SpotIndex spot, std::int32_t amount) const;

    // The current seat and the modes its clicks bet in.
    void SetCurrentSeat(Seat seat);
    void SetPlacingMode(bool placing);
    // Flips the copper flag of the seat's bet on the spot; true when it is coppered now.
    bool ToggleCopper(Seat seat, SpotIndex spot);
    // New checks on a coppered bet make the whole bet a plain one.
    void UncopperBet(Seat seat, SpotIndex spot);
    // A turn marks that the next bet clears the log: true once after each turn.
    bool TakeClearLogOnBet();
    void SetClearLogOnBet(bool clear);

    // The seat's checks label: the engine keeps its text because log lines quote it.
    void SetChecksLabel(Seat seat, const std::string& text);
    const std::string& ChecksLabel(Seat seat) const { return checksLabels_[seat]; }

    // Settlement.
    void SettleSeat(Seat seat, Rank player, Rank banker);
    std::int32_t SettleSingleRank(Seat seat, SpotIndex spot, Rank player, Rank banker);
    std::int32_t SettleHighCard(Seat seat, SpotIndex spot, Rank player, Rank banker);
    std::int32_t SettleRankPair(Seat seat, SpotIndex spot, Rank player, Rank banker);
    std::int32_t SettleEvenOdd(Seat seat, SpotIndex spot, Rank player, Rank banker);

    // Calling the turn: with three cards left a seated seat may stake on their order.
    CallAvailability TurnCallAvailability(Seat seat) const;
    std::vector<CallOrder> PossibleTurnCalls() const;
    // One standard bet, or all the checks in hand when fewer: the stake offered first.
    std::int32_t CallStake(Seat seat) const;
    // The most the seat may stake: its checks in hand, within the plain limit when the house
    // keeps limits.
    std::int32_t MaxCallStake(Seat seat) const;
    // False, changing nothing, unless the seat may call, the order is possible and the stake
    // lies in 1..MaxCallStake.
    bool CallTheTurn(Seat seat, const CallOrder& order, std::int32_t stake);
    bool CallTheTurn(Seat seat, const CallOrder& order);
    // Gives a standing call's stake back; nothing when the seat has no call.
    void WithdrawCall(Seat seat);
    const TurnCall& CallOf(Seat seat) const { return calls_.at(seat); }

    // What the last turn played did to the seat's worth.
    const SeatTurnTally& TurnTally(Seat seat) const { return tallies_.at(seat); }
    // Turns dealt and settled since the table was made; a new deal is not a turn.
    std::int64_t turnsPlayed() const { return turnsPlayed_; }

    // The one writer of the settings: confirmed options and the saved ones at start-up. Only
    // a new game changes them otherwise, counting itself.
    void ApplySettings(const GameSettings& settings);
    const GameSettings& settings() const { return settings_; }

private:
    // Tests and benchmarks lay a position out directly (tests/support/table_set_up.h).
    friend class TableSetUp;

    // Every entry of the seat's ledger, whatever its sign.
    std::int64_t ledgerTotal(Seat seat) const;
    // Writes the decided spot's new amount and log line; returns what goes into the checks.
    std::int32_t applyOutcome(Seat seat, SpotIndex spot, SpotOutcome plainOutcome);
    void tallySpot(Seat seat, SpotOutcome outcome, std::int64_t worthChange);
    // After the last turn's settlement: names the hock and pays or takes every standing call.
    void settleCalls(Card player, Card banker);

    BoardRequests& board_;
    GameSettings settings_;
    TableState state_;
    BetsLedger ledger_;
    std::array<SeatPurse, kSeatCount> purses_;
    std::mt19937 generator_;
    std::array<std::string, kSeatCount> checksLabels_;
    std::array<TurnCall, kSeatCount> calls_{};
    std::array<SeatTurnTally, kSeatCount> tallies_{};
    std::int64_t turnsPlayed_ = 0;
};

}  // namespace dd
