// SPDX-License-Identifier: MIT
// The deal: shuffling, the soda, playing turns and starting new games.

#include "saturating.h"
#include "table.h"
#include "uniform_draw.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace dd {
namespace {

constexpr int kLastTurnPosition = 2 * 25;
// Words of entropy that seed the generator: more than one word, so that a deal seen does not
// narrow the generator down to one of only 2^32 starting points.
constexpr std::size_t kSeedWords = 8;

std::mt19937 seededGenerator(const SeedSource& seedSource) {
    std::array<std::uint32_t, kSeedWords> words{};
    std::generate(words.begin(), words.end(), seedSource);
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937(sequence);
}

}  // namespace

std::uint32_t entropySeed() {
    std::random_device entropy;
    return entropy();
}

Table::Table(BoardRequests& board, SeedSource seedSource)
    : board_(board), generator_(seededGenerator(seedSource)) {
    checksLabels_.fill(std::to_string(SeatPurse{}.Checks));
}

// Fisher-Yates: every order of the deck is equally likely, whatever order the last deal left.
void Table::ShuffleDeck() {
    for (int i = kCardCount - 1; i > 0; --i) {
        const auto j = drawBelow(generator_, static_cast<std::uint32_t>(i) + 1);
        std::swap(state_.Deck[i], state_.Deck[j]);
    }
}

void Table::ClearCaseCounts() {
    state_.CaseCounts.fill(0);
}

void Table::StartDeal() {
    ClearCaseCounts();
    ShuffleDeck();
    state_.DeckPosition = 0;
    const Card soda = state_.Deck[0];
    board_.ShowSodaCard(soda);
    ++state_.CaseCounts[rankOf(soda)];
    board_.DrawCaseKeeper(state_.CaseCounts);
    board_.ClearLog();
}

void Table::PlayTurn() {
    if (state_.DeckPosition >= kLastTurnPosition) {
        StartDeal();
        return;
    }
    const Card player = state_.Deck[++state_.DeckPosition];
    ++state_.CaseCounts[rankOf(player)];
    const Card banker = state_.Deck[++state_.DeckPosition];
    ++state_.CaseCounts[rankOf(banker)];
    board_.ShowTurnCards(player, banker);
    board_.DrawCaseKeeper(state_.CaseCounts);
    board_.ClearLog();
    state_.ClearLogOnBet = true;
    tallies_.fill({});
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (settings_.seatOccupied[seat]) {
            SettleSeat(seat, rankOf(player), rankOf(banker));
        }
    }
    if (state_.DeckPosition == kLastTurnPosition) {
        settleCalls(player, banker);
    }
    ++turnsPlayed_;
    board_.RedrawAllSpots();
}

void Table::NewGame() {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        WithdrawCall(seat);
    }
    ClearAllBets();
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        SeatPurse& purse = purses_[seat];
        purse.Balance = saturatingAdd(purse.Balance, -kFreshStack);
        purse.Checks = kFreshStack;
        SetChecksLabel(seat, std::to_string(kFreshStack));
    }
    StartDeal();
    // The counter wraps from 32767 to -32768; the narrowing conversion is modular since C++20.
    settings_.gameCount = static_cast<std::int16_t>(settings_.gameCount + 1);
}

}  // namespace dd
