// SPDX-License-Identifier: MIT
// Compares what the board did in one soak event with what the event had to do.

#include "expectation_check.h"

#include <sstream>
#include <type_traits>

namespace dd::soak {
namespace {

// A name is a text, or something that makes one: names inside the ledger loops are only made
// for a mismatch, which keeps twenty thousand events quick.
template <typename Name>
std::string nameText(const Name& name) {
    // The branch not taken is discarded at compile time, so a string literal need not be callable
    // and a lambda need not convert to a string.
    if constexpr (std::is_invocable_v<Name>) {
        return name();
    } else {
        return name;
    }
}

// Gathers one line of text per mismatch and lets the comparison go on, so a single event can show
// all its differences together. An empty list means that nothing differed.
class Report {
public:
    // The caller does the comparing and passes the result in; the two values serve only the
    // message. Both must deduce to the same T and be printable to a stream, which is why some
    // callers cast both sides to int or turn them into text first.
    template <typename Name, typename T>
    void expect(bool same, const Name& what, const T& seen, const T& expected) {
        if (!same) {
            std::ostringstream line;
            line << nameText(what) << ": " << seen << ", expected " << expected;
            problems_.push_back(line.str());
        }
    }
    void add(const std::string& problem) { problems_.push_back(problem); }
    // Moves the list out, so call it last: the report's contents are not to be relied on
    // afterwards.
    std::vector<std::string> take() { return std::move(problems_); }

private:
    std::vector<std::string> problems_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text = "[";
    for (const std::string& line : lines) {
        // The opening bracket alone has size 1, so no separator follows it: "a" and "b" become "[a
        // | b]", and an empty list becomes "[]".
        text += (text.size() > 1 ? " | " : "") + line;
    }
    return text + "]";
}

std::string spotText(Seat seat, SpotIndex spot) {
    return "seat " + std::to_string(seat) + " spot " + std::to_string(spot);
}

// The counts after a turn or a shuffle are the deal invariants' business.
void compareDeal(Report& report, const Expectation& expected, const TableState& before,
                 const TableState& seen) {
    const TableState& want = expected.table.state;
    // The position is compared even on a fresh deal, since it is known there although the order of
    // the cards is not.
    report.expect(seen.DeckPosition == want.DeckPosition, "DeckPosition", seen.DeckPosition,
                  want.DeckPosition);
    if (!expected.freshDeal) {
        if (seen.Deck != want.Deck)
            report.add("the deck changed without a shuffle");
        // Whether a turn was due is read from the predicted position, not the seen one. With no
        // turn due, the counts must equal those before the event.
        if (want.DeckPosition == before.DeckPosition && seen.CaseCounts != before.CaseCounts) {
            report.add("the case counts changed without a turn");
        }
    }
    report.expect(seen.CurrentSeat == want.CurrentSeat, "CurrentSeat", int(seen.CurrentSeat),
                  int(want.CurrentSeat));
    report.expect(seen.PlacingMode == want.PlacingMode, "PlacingMode", seen.PlacingMode,
                  want.PlacingMode);
    report.expect(seen.ClearLogOnBet == want.ClearLogOnBet, "ClearLogOnBet", seen.ClearLogOnBet,
                  want.ClearLogOnBet);
}

// A settled seat's entries that were no bet stay as they were, and settlement never touches
// a copper flag; its present bets and its checks are the settlement tests' business.
void compareSettledSeat(Report& report, const TableSnapshot& before, const TableSnapshot& seen,
                        Seat seat) {
    const std::string who = "seat " + std::to_string(seat);
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const std::int32_t was = before.ledger.Bets[seat][spot];
        // Captures by reference, which is sound because expect calls it, if at all, before the
        // loop's variables go out of scope.
        const auto where = [&](const char* what) { return spotText(seat, spot) + what; };
        // Zero and negative entries must survive a settlement unchanged: an entry of -1 must still
        // be -1. A positive entry, say 25, was a live bet and is left out, as its result is not
        // predicted.
        if (was <= 0) {
            report.expect(
                seen.ledger.Bets[seat][spot] == was, [&] { return where(" entry"); },
                seen.ledger.Bets[seat][spot], was);
        }
        // Outside the test above, so the flag is checked for spots with a live bet too.
        report.expect(
            seen.ledger.Coppered[seat][spot] == before.ledger.Coppered[seat][spot],
            [&] { return where(" copper flag"); }, seen.ledger.Coppered[seat][spot],
            before.ledger.Coppered[seat][spot]);
    }
    // The balance is held to its value before the event, not to the prediction. Checks are left
    // out here; only the worth test in mismatches may still cover them.
    report.expect(seen.purses[seat].Balance == before.purses[seat].Balance, who + " Balance",
                  seen.purses[seat].Balance, before.purses[seat].Balance);
}

// For a seat no turn has settled: each entry, flag and purse value must match the prediction
// exactly, so the state before the event is not needed.
void compareSeat(Report& report, const Expectation& expected, const TableSnapshot& seen,
                 Seat seat) {
    const std::string who = "seat " + std::to_string(seat);
    const TableSnapshot& want = expected.table;
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const auto where = [&](const char* what) { return spotText(seat, spot) + what; };
        report.expect(
            seen.ledger.Bets[seat][spot] == want.ledger.Bets[seat][spot],
            [&] { return where(" bet"); }, seen.ledger.Bets[seat][spot],
            want.ledger.Bets[seat][spot]);
        report.expect(
            seen.ledger.Coppered[seat][spot] == want.ledger.Coppered[seat][spot],
            [&] { return where(" copper flag"); }, seen.ledger.Coppered[seat][spot],
            want.ledger.Coppered[seat][spot]);
    }
    report.expect(seen.purses[seat].Checks == want.purses[seat].Checks, who + " Checks",
                  seen.purses[seat].Checks, want.purses[seat].Checks);
    report.expect(seen.purses[seat].Balance == want.purses[seat].Balance, who + " Balance",
                  seen.purses[seat].Balance, want.purses[seat].Balance);
}

// Holds for every event, since a change of options is already part of the predicted settings.
void compareSettings(Report& report, const GameSettings& seen, const GameSettings& want) {
    report.expect(seen.hints == want.hints, "hints", seen.hints, want.hints);
    report.expect(seen.labels == want.labels, "labels", seen.labels, want.labels);
    report.expect(seen.gameCount == want.gameCount, "gameCount", seen.gameCount, want.gameCount);
    report.expect(seen.betMode == want.betMode, "betMode", int(seen.betMode), int(want.betMode));
    report.expect(seen.standardBet == want.standardBet, "standardBet", int(seen.standardBet),
                  int(want.standardBet));
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        report.expect(seen.seatOccupied[seat] == want.seatOccupied[seat],
                      "seatOccupied " + std::to_string(seat), seen.seatOccupied[seat],
                      want.seatOccupied[seat]);
    }
}

// The labelShowsFull flags are not compared, because the observation takes them over from the
// expectation and they could not differ.
void compareBoard(Report& report, const Expectation& expected, const Observation& seen) {
    report.expect(seen.board.mode == expected.board.mode, "betting mode", describe(seen.board.mode),
                  describe(expected.board.mode));
    report.expect(seen.board.pullItemsEnabled == expected.board.pullItemsEnabled,
                  "Edit pull items enabled", seen.board.pullItemsEnabled,
                  expected.board.pullItemsEnabled);
    // No value means the boxes were not predicted and are not checked. An empty list is a real
    // prediction: no box may have appeared.
    if (expected.prompts) {
        report.expect(seen.prompts == *expected.prompts, "message boxes", joined(seen.prompts),
                      joined(*expected.prompts));
    }
    if (expected.logLines) {
        report.expect(seen.logLines == *expected.logLines, "log lines", seen.logLines,
                      *expected.logLines);
    }
    // Needs no optional: the observation reads as many last lines as the expectation names, so an
    // empty tail matches an empty tail. A log shorter than the expected tail shows up as a
    // mismatch.
    report.expect(seen.logTail == expected.logTail, "last log lines", joined(seen.logTail),
                  joined(expected.logTail));
}

}  // namespace

// Returns an empty list when the event did what was predicted. The state before the event is
// needed as well, because settled seats and the case counts are measured against it.
std::vector<std::string> mismatches(const Expectation& expected, const TableSnapshot& before,
                                    const Observation& seen) {
    Report report;
    compareDeal(report, expected, before.state, seen.table.state);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // Chosen seat by seat, so one turn can leave some seats under the strict comparison and
        // others under the looser one.
        if (expected.settled[seat]) {
            compareSettledSeat(report, before, seen.table, seat);
        } else {
            compareSeat(report, expected, seen.table, seat);
        }
        // Stands after the choice above, so a settled seat whose worth is predicted is still
        // checked on it.
        if (expected.worth[seat]) {
            report.expect(worth(seen.table, seat) == *expected.worth[seat],
                          "seat " + std::to_string(seat) + " worth", worth(seen.table, seat),
                          *expected.worth[seat]);
        }
    }
    compareSettings(report, seen.table.settings, expected.table.settings);
    compareBoard(report, expected, seen);
    return report.take();
}

}  // namespace dd::soak
