// SPDX-License-Identifier: MIT
// What a screen reader says after a command: a short sentence of what changed on the table,
// apart from the log, and the answers of the status and case keeper keys.

#include "spoken_results.h"

#include "betting_layout.h"
#include "card_names.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace dd {
namespace {

// The last turn of a deal leaves the hock in the box: 25 turns of two cards after the soda.
constexpr std::int32_t kLastTurnPosition = 50;
// More changed spots than this are told as one total, as after Pull All Bets.
constexpr std::size_t kSpotsToldOneByOne = 3;

// Looks the text up at run time. The callers wrap their literals in QT_TRANSLATE_NOOP so that the
// translation tools find them, and the context there must match the one used here.
QString spoken(const char* text) {
    return QCoreApplication::translate("SpokenResults", text);
}

// A text with a count: each language, English too, gives it the form that count takes.
QString spokenCount(const char* text, int count) {
    return QCoreApplication::translate("SpokenResults", text, nullptr, count);
}

QString seatName(Seat seat) {
    return QString::fromStdString(SeatColourName(seat));
}

QString spotName(SpotIndex spot) {
    return QString::fromStdString(SpotName(spot));
}

// The cards never shown yet: the soda is shown at position 0, each turn shows two more.
int cardsLeft(const TableState& state) {
    // With 52 cards, position 0 leaves 51, and position 50, after the last turn, leaves 1: the
    // hock.
    return kCardCount - 1 - state.DeckPosition;
}

// Adds up one seat's bets in 64 bits; an amount of zero or less adds nothing.
std::int64_t onLayout(const TableSnapshot& table, Seat seat) {
    std::int64_t total = 0;
    for (const std::int32_t bet : table.ledger.Bets[seat]) {
        total += bet > 0 ? bet : 0;
    }
    return total;
}

QString inHand(const TableSnapshot& table, Seat seat) {
    return spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 in hand")).arg(table.checks[seat]);
}

// "2 on the Ace bet", "2 coppered on the Ace bet", "nothing on the Ace bet".
QString betOn(const TableSnapshot& table, Seat seat, SpotIndex spot) {
    const std::int32_t bet = table.ledger.Bets[seat][spot];
    // The copper flag is not looked at for an empty spot, so a copper without a bet is never
    // spoken.
    if (bet <= 0) {
        return spoken(QT_TRANSLATE_NOOP("SpokenResults", "nothing on the %1")).arg(spotName(spot));
    }
    return (table.ledger.Coppered[seat][spot]
                ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 coppered on the %2"))
                : spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 on the %2")))
        .arg(bet)
        .arg(spotName(spot));
}

// A spot counts as changed when its amount differs, or when its copper flips under a bet that was
// there before and still is. A flipped flag on an empty spot is no change, as there is nothing to
// tell of it.
bool spotChanged(const TableSnapshot& before, const TableSnapshot& after, Seat seat,
                 SpotIndex spot) {
    const bool wasPresent = before.ledger.Bets[seat][spot] > 0;
    const bool isPresent = after.ledger.Bets[seat][spot] > 0;
    return before.ledger.Bets[seat][spot] != after.ledger.Bets[seat][spot] ||
           (isPresent && wasPresent &&
            before.ledger.Coppered[seat][spot] != after.ledger.Coppered[seat][spot]);
}

// The hock is never shown, so at least one card is always left.
QString cardsLeftText(const TableState& state) {
    return spokenCount(QT_TRANSLATE_N_NOOP("SpokenResults", "%n cards left."), cardsLeft(state));
}

QString newDealText(const TableSnapshot& after) {
    return spoken(QT_TRANSLATE_NOOP("SpokenResults", "New deal: the soda is %1."))
               .arg(localCardName(after.state.Deck[0])) +
           QLatin1Char(' ') + cardsLeftText(after.state);
}

// "Tin wins 2, Brass loses 4": each seated seat's worth before and after the settlement.
QString turnResults(const TableSnapshot& before, const TableSnapshot& after) {
    QStringList results;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // Widened before the subtraction, so the difference of two 32-bit worths cannot overflow.
        const std::int64_t change = std::int64_t{after.worth[seat]} - before.worth[seat];
        if (!after.seated[seat] || change == 0) {
            continue;
        }
        // The verb carries the sign and the number is told without it: a worth going from 100 to
        // 96 is "loses 4".
        results << (change > 0 ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 wins %2"))
                               : spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 loses %2")))
                       .arg(seatName(seat))
                       .arg(change > 0 ? change : -change);
    }
    // Empty when no seated seat's worth changed; turnText then leaves the sentence out.
    return results.isEmpty() ? QString() : results.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// The position is the index of the banker's card, with the player's just before it. After the
// first turn it is 2, giving cards 1 and 2 and turn 2 / 2 = 1; after the last it is 50, giving
// cards 49 and 50 and turn 25. The position must be at least 1 here, which describeChange ensures
// by calling only when it has grown.
QString turnText(const TableSnapshot& before, const TableSnapshot& after) {
    const TableState& state = after.state;
    const Card player = state.Deck[state.DeckPosition - 1];
    const Card banker = state.Deck[state.DeckPosition];
    QStringList parts{
        spoken(QT_TRANSLATE_NOOP("SpokenResults", "Turn %1: player's card %2, banker's card %3."))
            .arg(state.DeckPosition / 2)
            .arg(localCardName(player), localCardName(banker))};
    const QString results = turnResults(before, after);
    if (!results.isEmpty()) {
        parts << results;
    }
    parts << (state.DeckPosition >= kLastTurnPosition
                  ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "The deal is over."))
                  : cardsLeftText(state));
    return parts.join(QLatin1Char(' '));
}

// The current seat's spots that changed, or the touched spot when none did.
std::vector<SpotIndex> changedSpots(const TableSnapshot& before, const TableSnapshot& after,
                                    std::optional<SpotIndex> touchedSpot) {
    // Both snapshots are read for the seat current afterwards. describeChange comes here only when
    // the seat stayed the same, so one player's bets are compared with his own.
    const Seat seat = after.state.CurrentSeat;
    std::vector<SpotIndex> spots;
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        if (spotChanged(before, after, seat, spot)) {
            spots.push_back(spot);
        }
    }
    // A press on a spot that altered nothing still gets an answer: what lies on that spot now.
    if (spots.empty() && touchedSpot) {
        spots.push_back(*touchedSpot);
    }
    return spots;
}

QString betsText(const TableSnapshot& after, const std::vector<SpotIndex>& spots) {
    const Seat seat = after.state.CurrentSeat;
    QString bets;
    // Three spots are told one by one, four or more as the seat's total on the whole layout, which
    // also counts the bets that did not change. A total of zero means that the command cleared the
    // last of them.
    if (spots.size() > kSpotsToldOneByOne) {
        const std::int64_t total = onLayout(after, seat);
        bets = total == 0
                   ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "bets pulled"))
                   : spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 on the layout")).arg(total);
    } else {
        QStringList each;
        for (const SpotIndex spot : spots) {
            each << betOn(after, seat, spot);
        }
        bets = each.join(QStringLiteral(", "));
    }
    return spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1: %2, %3"))
        .arg(seatName(seat), bets, inHand(after, seat));
}

QString seatText(const TableSnapshot& after) {
    const Seat seat = after.state.CurrentSeat;
    return spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 is playing, %2"))
        .arg(seatName(seat), inHand(after, seat));
}

QString modesText(const TableSnapshot& before, const TableSnapshot& after, bool touched) {
    QStringList parts;
    // The mode is told when it changed, and also when a mode command left both modes as they were:
    // asking to pull while already pulling still says "Pulling bets". If only the copper changed,
    // the copper alone is told.
    if (before.state.PlacingMode != after.state.PlacingMode ||
        (touched && before.copperMode == after.copperMode)) {
        parts << (after.state.PlacingMode
                      ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "Placing bets"))
                      : spoken(QT_TRANSLATE_NOOP("SpokenResults", "Pulling bets")));
    }
    if (before.copperMode != after.copperMode) {
        parts << (after.copperMode ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "Copper armed"))
                                   : spoken(QT_TRANSLATE_NOOP("SpokenResults", "Copper off")));
    }
    return parts.join(QStringLiteral(", "));
}

QString betModeName(BetMode mode) {
    switch (mode) {
        case BetMode::Maintain:
            return spoken(QT_TRANSLATE_NOOP("SpokenResults", "bet mode Maintain"));
        case BetMode::Parlee:
            return spoken(QT_TRANSLATE_NOOP("SpokenResults", "bet mode Parlee"));
        // Collect leaves the switch for the return below it, which also answers for a value
        // outside the enumeration, so the function returns a text on every path.
        case BetMode::Collect:
            break;
    }
    return spoken(QT_TRANSLATE_NOOP("SpokenResults", "bet mode Collect"));
}

}  // namespace

TableSnapshot snapshotOf(const Table& table, const GameSettings& settings, bool copperMode) {
    // The members are filled by position, so this list must follow their order in TableSnapshot;
    // the two empty ones are the checks and the worth, filled seat by seat below.
    TableSnapshot snapshot{table.state(),         table.ledger(),   {},        {},
                           settings.seatOccupied, settings.betMode, copperMode};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        snapshot.checks[seat] = table.purses()[seat].Checks;
        snapshot.worth[seat] = table.SeatWorth(seat);
    }
    return snapshot;
}

// Tells the largest event first and stops there. A new deal or a turn also moves bets and purses,
// and telling those as the player's own changes would mislead. Only when no card was shown are the
// seat, the bets and the modes compared. The result is empty when nothing changed and nothing was
// touched.
QString describeChange(const TableSnapshot& before, const TableSnapshot& after,
                       const Touched& touched) {
    const std::int32_t position = after.state.DeckPosition;
    // The deck is compared as well as the position, since a fresh deal before the first turn goes
    // from position 0 to position 0 and only the order of the cards shows it.
    if (position == 0 &&
        (before.state.DeckPosition != 0 || before.state.Deck != after.state.Deck)) {
        return newDealText(after);
    }
    if (position > before.state.DeckPosition) {
        return turnText(before, after);
    }
    QStringList parts;
    // A change of seat hides the spots: the new seat's bets are not what the command changed.
    if (before.state.CurrentSeat != after.state.CurrentSeat) {
        parts << seatText(after);
    } else if (const std::vector<SpotIndex> spots = changedSpots(before, after, touched.spot);
               !spots.empty()) {
        parts << betsText(after, spots);
    }
    if (const QString modes = modesText(before, after, touched.modes); !modes.isEmpty()) {
        parts << modes;
    }
    return parts.join(QStringLiteral(". "));
}

QString describeStatus(const TableSnapshot& table) {
    const Seat seat = table.state.CurrentSeat;
    const QString mode = table.state.PlacingMode
                             ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "placing bets"))
                             : spoken(QT_TRANSLATE_NOOP("SpokenResults", "pulling bets"));
    const QString copper = table.copperMode
                               ? spoken(QT_TRANSLATE_NOOP("SpokenResults", "copper armed"))
                               : spoken(QT_TRANSLATE_NOOP("SpokenResults", "copper off"));
    // Each arg call fills the lowest numbers still open, so the calls must keep this order: seat
    // and purse take %1 and %2, the total %3, and the last call %4 to %7.
    return spoken(QT_TRANSLATE_NOOP("SpokenResults",
                                    "%1 is playing: %2, %3 on the layout; %4, %5; %6. %7"))
        .arg(seatName(seat), inHand(table, seat))
        .arg(onLayout(table, seat))
        .arg(mode, copper, betModeName(table.betMode), cardsLeftText(table.state));
}

// The counts are of cards already shown, and the reader hears what is left of the four in each
// rank: 3 shown gives 1 to come. A count of 4 or more gives 0, never a negative number.
QString describeCaseKeeper(const RankCounts& counts) {
    QStringList ranks;
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        const int shown = counts[rank];
        ranks << spoken(QT_TRANSLATE_NOOP("SpokenResults", "%1 %2"))
                     .arg(localRankName(rank))
                     .arg(shown < 4 ? 4 - shown : 0);
    }
    return spoken(QT_TRANSLATE_NOOP("SpokenResults", "Cards to come: %1."))
        .arg(ranks.join(QStringLiteral(", ")));
}

}  // namespace dd
