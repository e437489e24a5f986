// SPDX-License-Identifier: MIT
// What one soak event must do to the table and the board, worked out from the state before it.

#include "expectation.h"

#include "betting_layout.h"

#include <algorithm>

namespace dd::soak {
namespace {

// Works out what the table and board should hold after one event, without touching the board.
// Predictor copies the earlier snapshot and model into an Expectation, run() applies the event's
// rules to that copy, and predict() returns it. Different inputs share the same steps: a spot key
// goes through spotClick, and N and B go through stackClick. Prompts, log lines and a seat's worth
// can be left empty, as happens when a turn settles bets whose outcome is not worked out here.
constexpr std::int32_t kNewStack = 100;
constexpr std::int32_t kLastTurnPosition = 50;

std::string brokeText(Seat seat) {
    return SeatColourName(seat) + " player is broke. Take a break until the next game.";
}

// A key-down as QTest::keyClick delivers it: the modifier keys go down first. A modifier key's
// own key-down holds that modifier, however the event reports it.
struct KeyDown {
    int key;
    Qt::KeyboardModifiers modifiers;
};

KeyDown down(int key, Qt::KeyboardModifiers held) {
    if (key == Qt::Key_Shift) {
        held |= Qt::ShiftModifier;
    } else if (key == Qt::Key_Control) {
        held |= Qt::ControlModifier;
    }
    return {key, held};
}

// The event's own key comes last. Shift+Ctrl+A gives three key-downs: Shift holding Shift, Control
// holding both, then A holding both.
std::vector<KeyDown> keyDownsOf(int key, Qt::KeyboardModifiers modifiers) {
    std::vector<KeyDown> downs;
    if (modifiers & Qt::ShiftModifier) {
        downs.push_back(down(Qt::Key_Shift, Qt::NoModifier));
    }
    if (modifiers & Qt::ControlModifier) {
        downs.push_back(down(Qt::Key_Control, modifiers & Qt::ShiftModifier));
    }
    downs.push_back(down(key, modifiers));
    return downs;
}

bool shiftAlone(Qt::KeyboardModifiers modifiers) {
    // Other flags, such as the keypad's, are masked out and do not affect the answer.
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
           Qt::ShiftModifier;
}

bool reachesKeyHandler(KeyTarget target) {
    return target != KeyTarget::ButtonPull && target != KeyTarget::MemoLog;
}

// The spot a key clicks, or -1.
SpotIndex spotOfKey(int key) {
    switch (key) {
        case Qt::Key_A:
            return 0;
        case Qt::Key_T:
            return 9;
        case Qt::Key_J:
            return 10;
        case Qt::Key_Q:
            return 11;
        case Qt::Key_K:
            return 12;
        case Qt::Key_H:
            return 13;
        default:
            // Qt numbers the digit keys consecutively, so Key_2 gives spot 1 and Key_9 gives spot
            // 8, between the ace at 0 and the ten at 9.
            return key >= Qt::Key_2 && key <= Qt::Key_9 ? key - Qt::Key_2 + 1 : -1;
    }
}

class Predictor {
public:
    Predictor(const TableSnapshot& before, const BoardModel& board, int logLinesBefore)
        : before_(before) {
        e_.table = before;
        e_.board = board;
        // An engaged but empty list expects no prompt at all, unlike a reset one, which predicts
        // nothing.
        e_.prompts.emplace();
        e_.logLines = logLinesBefore;
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            // Worth is expected to stay as it was, because placing, pulling and returning bets
            // only move checks between purse and ledger. turn() and NewGame() replace this value.
            e_.worth[seat] = worth(before, seat);
        }
    }

    Expectation run(const SoakEvent& event) {
        switch (event.kind) {
            case EventKind::SpotClick:
                spotClick(event.index);
                break;
            case EventKind::StackClick:
                stackClick(static_cast<Seat>(event.index));
                break;
            case EventKind::Key:
                keyClick(event);
                break;
            case EventKind::PlayButton:
                turn();
                break;
            case EventKind::ItemNew:
                NewGame();
                break;
            case EventKind::ItemPullBets:
                // The menu item does nothing while disabled; the mode button below runs the same
                // switch without that condition.
                if (e_.board.pullItemsEnabled) {
                    pullBetsSwitch();
                }
                break;
            case EventKind::ModeButton:
                pullBetsSwitch();
                break;
            case EventKind::ItemPullAll:
                if (e_.board.pullItemsEnabled) {
                    pullAll();
                }
                break;
            case EventKind::CopperButton:
                copperButton();
                break;
            case EventKind::Options:
                options(event.options);
                break;
        }
        return e_;
    }

private:
    Seat current() const { return e_.table.state.CurrentSeat; }
    std::int32_t& Checks(Seat seat) { return e_.table.purses[seat].Checks; }
    std::int64_t worthNow(Seat seat) const { return worth(e_.table, seat); }

    void log(const std::string& line) {
        // Needs a known line count. Only turn() clears it, and turn() is the last step of any
        // event that reaches it.
        e_.logLines = *e_.logLines + 1;
        e_.logTail.push_back(line);
    }

    void prompt(const std::string& text) { e_.prompts->push_back(text); }

    // AdjustChecks: the purse, the broke test and the stack label.
    void AdjustChecks(Seat seat, std::int32_t delta) {
        Checks(seat) += delta;
        // A worth of exactly zero is not broke.
        if (worthNow(seat) < 0) {
            prompt(brokeText(seat));
        }
        e_.board.labelShowsFull[seat] = false;
        e_.table.checksLabels[seat] = checksText(Checks(seat), false);
    }

    void spotClick(SpotIndex spot) {
        // Runs before the copper branch, so the first spot click after a turn empties the log
        // whether it bets or coppers.
        if (e_.table.state.ClearLogOnBet) {
            e_.table.state.ClearLogOnBet = false;
            e_.logLines = 0;
        }
        if (e_.board.mode.copper) {
            ToggleCopper(spot);
            return;
        }
        const Seat seat = current();
        const std::int32_t amount =
            e_.table.state.PlacingMode ? PlaceBet(seat, spot) : PullBet(seat, spot);
        // The amount is positive for a placed bet and negative for a pulled one, so one pair of
        // lines serves both. Placing 5 from 100 checks adds 5 to the bet and leaves 95; pulling 5
        // reverses it.
        e_.table.ledger.Bets[seat][spot] += amount;
        AdjustChecks(seat, -amount);
        log(SeatColourName(seat) + " player has " + e_.table.checksLabels[seat]);
        // Set after every click that gets here, even a pull that took the last bet or found none.
        e_.board.pullItemsEnabled = true;
    }

    void ToggleCopper(SpotIndex spot) {
        const Seat seat = current();
        // Returns before the mode is updated, so a click on a spot without a bet leaves copper
        // mode as it was.
        if (e_.table.ledger.Bets[seat][spot] <= 0) {
            prompt("You have no bet here to copper.");
            return;
        }
        bool& coppered = e_.table.ledger.Coppered[seat][spot];
        log(SpotName(spot) + (coppered ? " uncoppered" : " coppered"));
        coppered = !coppered;
        e_.board.mode = afterCopperToggled(e_.board.mode);
    }

    std::int32_t PlaceBet(Seat seat, SpotIndex spot) {
        const std::int32_t standard = e_.table.settings.standardBet;
        // A short stack bets what it has: with a standard bet of 5, 3 checks place 3.
        const std::int32_t amount = Checks(seat) >= standard ? standard : Checks(seat);
        log(SpotName(spot) + " placed " + std::to_string(amount));
        // Adding to a coppered bet uncoppers the whole of it.
        e_.table.ledger.Coppered[seat][spot] = false;
        return amount;
    }

    std::int32_t PullBet(Seat seat, SpotIndex spot) {
        const std::int32_t bet = e_.table.ledger.Bets[seat][spot];
        const std::int32_t standard = e_.table.settings.standardBet;
        std::int32_t amount = 0;
        if (bet <= 0) {
            prompt("You have no checks here to pull.");
        } else {
            // With a standard bet of 5, a bet of 12 gives back 5 and a bet of 3 gives back 3.
            amount = bet >= standard ? -standard : -bet;
        }
        // Logged after a refused pull too, as pulled 0.
        log(SpotName(spot) + " pulled " + std::to_string(-amount));
        return amount;
    }

    void stackClick(Seat seat) {
        e_.table.state.CurrentSeat = seat;
        e_.table.state.PlacingMode = true;
        e_.board.mode = afterStackClick(e_.board.mode);
        e_.board.pullItemsEnabled = presentBets(e_.table, seat) > 0;
        // Emptied before the line is added, so the log holds exactly one line afterwards.
        e_.logLines = 0;
        log(SeatColourName(seat) + " player has " + e_.table.checksLabels[seat]);
    }

    void keyClick(const SoakEvent& event) {
        const bool keypad = event.modifiers.testFlag(Qt::KeypadModifier);
        if (!reachesKeyHandler(event.target)) {
            // Only the seat and deal keys act there.
            if (!keypad) {
                boardWideKey(event.key);
            }
            return;
        }
        for (const KeyDown& down : keyDownsOf(event.key, event.modifiers)) {
            // Shift+A passes here twice, for Shift's own key-down and for A's, both before the
            // spot is clicked. With Ctrl held as well, only the first Shift key-down counts.
            if (shiftAlone(down.modifiers)) {
                e_.board.mode = afterShiftState(e_.board.mode);
            }
            // Keypad digits carry the same key codes as the top row, so without this test a keypad
            // 5 would be expected to click spot 4.
            if (keypad) {
                continue;
            }
            if (const SpotIndex spot = spotOfKey(down.key); spot >= 0) {
                spotClick(spot);
            } else if (down.key == Qt::Key_C) {
                copperButton();
            } else if (down.key == Qt::Key_P) {
                pullBetsSwitch();
            } else {
                boardWideKey(down.key);
            }
        }
    }

    // N and B: a click on the next or previous seated seat's stack, round the table; D: a turn.
    void boardWideKey(int key) {
        if (key == Qt::Key_N || key == Qt::Key_B) {
            stackClick(seatedNeighbour(key == Qt::Key_N ? 1 : -1));
        } else if (key == Qt::Key_D) {
            turn();
        }
    }

    Seat seatedNeighbour(int step) const {
        for (int distance = 1; distance < kSeatCount; ++distance) {
            const auto seat =
                static_cast<Seat>((current() + step * distance + kSeatCount) % kSeatCount);
            if (e_.table.settings.seatOccupied[seat]) {
                return seat;
            }
        }
        return current();
    }

    void pullBetsSwitch() {
        e_.board.mode = afterPullBetsSwitch(e_.board.mode, presentBets(e_.table, current()) > 0);
        // Placing is held in both the mode and the table state, so the result is copied across to
        // keep them equal.
        e_.table.state.PlacingMode = e_.board.mode.placing;
    }

    void copperButton() {
        e_.board.mode = afterCopperButton(e_.board.mode);
        e_.table.state.PlacingMode = e_.board.mode.placing;
    }

    // ReturnAllBets then ClearSeatBets: every entry, debts too, goes back into the checks, so
    // the seat's worth stays.
    void returnAndClear(Seat seat) {
        // The entries must be summed before the ledger is cleared, or nothing would be returned.
        // The broke test inside AdjustChecks therefore runs while they are still in the ledger.
        AdjustChecks(seat, static_cast<std::int32_t>(ledgerEntries(e_.table, seat)));
        e_.table.ledger.Bets[seat].fill(0);
        e_.table.ledger.Coppered[seat].fill(false);
    }

    void pullAll() {
        returnAndClear(current());
        e_.board.pullItemsEnabled = false;
    }

    void StartDeal() {
        e_.freshDeal = true;
        e_.table.state.DeckPosition = 0;
        e_.logLines = 0;
        e_.logTail.clear();
    }

    void turn() {
        // A turn from 48 still deals, ending at 50; from 50 it starts a new deal and settles
        // nothing.
        if (before_.state.DeckPosition >= kLastTurnPosition) {
            StartDeal();
            return;
        }
        TableState& state = e_.table.state;
        state.DeckPosition += 2;
        state.ClearLogOnBet = true;
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            // A seat with present bets may win or lose, so its worth is left open. The other seats
            // must keep theirs exactly.
            if (before_.settings.seatOccupied[seat] && presentBets(before_, seat) > 0) {
                e_.settled[seat] = true;
                e_.worth[seat].reset();
                e_.board.labelShowsFull[seat] = false;
            }
        }
        e_.prompts.reset();
        e_.logLines.reset();
    }

    void NewGame() {
        e_.table.ledger = {};
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            // Every seat is charged for a new stack, seated or not. Old checks and bets are
            // dropped without being credited to the balance.
            e_.table.purses[seat].Balance -= kNewStack;
            e_.table.purses[seat].Checks = kNewStack;
            e_.table.checksLabels[seat] = std::to_string(kNewStack);
            e_.board.labelShowsFull[seat] = true;
            e_.worth[seat] = kNewStack;
        }
        e_.board.pullItemsEnabled = false;
        StartDeal();
        // The sum is made in int and then narrowed, so a count of 32767 wraps to -32768.
        e_.table.settings.gameCount = static_cast<std::int16_t>(e_.table.settings.gameCount + 1);
    }

    // After OK: the controls stored, the leave questions, then ApplySeating's current seat; a
    // new current seat starts placing as after a stack click, and the pull items follow it.
    void options(const OptionsChoice& options) {
        if (!options.ok) {
            return;
        }
        GameSettings& settings = e_.table.settings;
        settings.standardBet = static_cast<std::int8_t>(options.standardBet);
        settings.betMode = options.betMode;
        settings.hints = options.hints;
        settings.labels = options.labels;
        reseat(options);
        // The lowest seated seat takes over even if the current one stays: with seats 1 and 3
        // seated and 3 current, 1 becomes current. At least one seat must be occupied, or the
        // search yields kSeatCount, which is no valid seat.
        const auto lowest = std::ranges::find(settings.seatOccupied, true);
        const Seat current = static_cast<Seat>(lowest - settings.seatOccupied.begin());
        if (current != e_.table.state.CurrentSeat) {
            e_.table.state.CurrentSeat = current;
            e_.table.state.PlacingMode = true;
            e_.board.mode = afterStackClick(e_.board.mode);
        }
        e_.board.pullItemsEnabled = presentBets(e_.table, current) > 0;
    }

    // A seated seat whose box is cleared is asked; a No keeps it seated with its bets.
    void reseat(const OptionsChoice& options) {
        auto& occupied = e_.table.settings.seatOccupied;
        auto answer = options.answers.begin();
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            // Seats that stay, join or were already empty are settled here without a question.
            if (!occupied[seat] || options.seats[seat]) {
                occupied[seat] = options.seats[seat];
                continue;
            }
            prompt("Does the " + SeatColourName(seat) + " player really want to leave the game?");
            // One answer is used per question, in rising seat order, so the event must carry an
            // answer for each seated seat whose box is cleared.
            const bool leaves = *answer++;
            if (leaves) {
                returnAndClear(seat);
            }
            occupied[seat] = !leaves;
        }
    }

    const TableSnapshot& before_;
    Expectation e_;
};

}  // namespace

Expectation predict(const TableSnapshot& before, const BoardModel& board, int logLinesBefore,
                    const SoakEvent& event) {
    // The Predictor holds a reference to the earlier snapshot, which outlives this single
    // expression; the expectation is returned by value.
    return Predictor(before, board, logLinesBefore).run(event);
}

}  // namespace dd::soak
