// SPDX-License-Identifier: MIT
// Draws the soak run's user events from a seeded generator, as a restless table of players would.

#include "event_source.h"

#include "uniform_draw.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dd::soak {
namespace {

struct KindWeight {
    EventKind kind;
    int weight;
};

// Betting dominates; turns come often enough to settle many deals; a new game, which gives
// every seat a fresh stack, and the options dialog, which runs a nested event loop, are rare.
constexpr std::array<KindWeight, 10> kKindWeights = {{
    {EventKind::SpotClick, 340},
    {EventKind::Key, 300},
    {EventKind::StackClick, 60},
    {EventKind::PlayButton, 120},
    {EventKind::ItemNew, 3},
    {EventKind::ItemPullBets, 30},
    {EventKind::ModeButton, 30},
    {EventKind::ItemPullAll, 20},
    {EventKind::CopperButton, 50},
    {EventKind::Options, 10},
}};

constexpr std::array<int, 27> kKeys = {
    Qt::Key_A,
    Qt::Key_2,
    Qt::Key_3,
    Qt::Key_4,
    Qt::Key_5,
    Qt::Key_6,
    Qt::Key_7,
    Qt::Key_8,
    Qt::Key_9,
    Qt::Key_T,
    Qt::Key_J,
    Qt::Key_Q,
    Qt::Key_K,
    Qt::Key_H,
    Qt::Key_C,
    Qt::Key_P,
    Qt::Key_N,
    Qt::Key_B,
    Qt::Key_D,
    // Keys without a command.
    Qt::Key_Z,
    Qt::Key_F,
    Qt::Key_X,
    Qt::Key_0,
    Qt::Key_1,
    Qt::Key_Shift,
    Qt::Key_G,
    Qt::Key_Y,
};

constexpr std::array<Qt::KeyboardModifiers, 4> kModifiers = {
    Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
    Qt::ShiftModifier | Qt::ControlModifier};

constexpr std::array<int, 6> kCommonBets = {1, 2, 5, 10, 25, 100};

}  // namespace

// The table's own draw, so that a seed replays the same events with any standard library.
int EventSource::uniform(int low, int high) {
    return low + static_cast<int>(drawBelow(random_, static_cast<std::uint32_t>(high - low + 1)));
}

bool EventSource::chance(int percent) {
    return uniform(1, 100) <= percent;
}

EventKind EventSource::nextKind() {
    int total = 0;
    for (const KindWeight& entry : kKindWeights) {
        total += entry.weight;
    }
    int draw = uniform(0, total - 1);
    for (const KindWeight& entry : kKindWeights) {
        if (draw < entry.weight) {
            return entry.kind;
        }
        draw -= entry.weight;
    }
    return EventKind::SpotClick;
}

// Half the clicks aim at the current seat's own bets, so that pulls and coppers find something.
SpotIndex EventSource::nextSpot(const TableSnapshot& table, SpotIndex count) {
    const auto& bets = table.ledger.Bets[table.state.CurrentSeat];
    std::vector<SpotIndex> withBets;
    for (SpotIndex spot = 0; spot < count; ++spot) {
        if (bets[spot] > 0) {
            withBets.push_back(spot);
        }
    }
    if (!withBets.empty() && chance(50)) {
        return withBets[uniform(0, static_cast<int>(withBets.size()) - 1)];
    }
    return uniform(0, count - 1);
}

Seat EventSource::nextSeatedSeat(const TableSnapshot& table) {
    std::vector<Seat> seated;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (table.settings.seatOccupied[seat]) {
            seated.push_back(seat);
        }
    }
    return seated[uniform(0, static_cast<int>(seated.size()) - 1)];
}

void EventSource::chooseKey(SoakEvent& event, const TableSnapshot& table) {
    const bool keypadDigit = chance(3);
    if (keypadDigit) {
        event.key = Qt::Key_2 + uniform(0, 7);
        event.modifiers = Qt::KeypadModifier;
    } else {
        event.key = kKeys[uniform(0, static_cast<int>(kKeys.size()) - 1)];
        event.modifiers = kModifiers[uniform(0, 3)];
    }
    if (event.key == Qt::Key_Shift) {
        // A Shift key of its own reports Shift held, as the platform does.
        event.modifiers = Qt::ShiftModifier;
    }
    // The mode button on show is ButtonPlace while placing and ButtonPull while pulling.
    std::vector<KeyTarget> targets = {KeyTarget::Window, KeyTarget::ButtonTurn,
                                      KeyTarget::ButtonCopper};
    targets.push_back(table.state.PlacingMode ? KeyTarget::ButtonPlace : KeyTarget::ButtonPull);
    if (chance(5)) {
        targets = {KeyTarget::MemoLog};
    }
    event.target = targets[uniform(0, static_cast<int>(targets.size()) - 1)];
}

OptionsChoice EventSource::nextOptions(const TableSnapshot& table) {
    OptionsChoice options;
    options.hints = chance(70);
    options.labels = chance(70);
    options.standardBet = chance(60) ? kCommonBets[uniform(0, 5)] : uniform(1, 100);
    options.betMode = static_cast<BetMode>(uniform(0, 2));
    for (bool& seated : options.seats) {
        seated = chance(40);
    }
    if (std::none_of(options.seats.begin(), options.seats.end(), [](bool on) { return on; })) {
        options.seats[uniform(0, kSeatCount - 1)] = true;
    }
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (table.settings.seatOccupied[seat] && !options.seats[seat]) {
            options.answers.push_back(chance(50));
        }
    }
    options.ok = chance(75);
    return options;
}

SoakEvent EventSource::next(const TableSnapshot& table) {
    SoakEvent event;
    event.kind = nextKind();
    switch (event.kind) {
        case EventKind::SpotClick:
            event.index = nextSpot(table, kSpotCount);
            event.onLabel = chance(50);
            break;
        case EventKind::StackClick:
            event.index = nextSeatedSeat(table);
            event.onLabel = chance(50);
            break;
        case EventKind::Key:
            chooseKey(event, table);
            break;
        case EventKind::Options:
            event.options = nextOptions(table);
            break;
        default:
            break;
    }
    return event;
}

}  // namespace dd::soak
