// SPDX-License-Identifier: MIT
// What must hold on the board after every soak event, whatever the event was.

#include "board_invariants.h"

#include "form_board.h"
#include "image_library.h"
#include "spot_display.h"
#include "tooltip_switch.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <type_traits>

namespace dd::soak {
namespace {

// Compares what the board window shows with a snapshot of the engine's state and gathers a message
// for each mismatch. invariantFailures runs the checks one after another over a shared Failures
// list, and a failed check does not stop the later ones, so one call can report several faults.
// Expected values are rebuilt from the snapshot; the model adds the form of each stack label and
// the betting mode. SpotIcons turns the picture on a spot back into a name and remembers it, so
// the same object should serve the whole run.
constexpr int kLastTurnPosition = 50;

// A pixmap keeps its pixels premultiplied, which is lossy for half-transparent ones: compare
// both sides in that form so the same picture always compares equal.
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A failure's text is made only when the check fails: the spot loop runs for every event.
class Failures {
public:
    // Takes either finished text or a callable that returns it. Only the callable puts the work
    // off: text passed as a string has been built by the caller even when the check holds. The
    // callable runs before check returns, so it may capture the caller's locals by reference.
    template <typename text>
    void check(bool holds, const text& what) {
        if (holds) {
            return;
        }
        if constexpr (std::is_invocable_v<text>) {
            list_.push_back(what());
        } else {
            list_.push_back(what);
        }
    }
    // Moves the messages out, so it must be the last use of the object.
    std::vector<std::string> take() { return std::move(list_); }

private:
    std::vector<std::string> list_;
};

void checkDeal(Failures& failures, const TableState& state) {
    std::array<Card, kCardCount> sorted = state.Deck;
    // Only the copy is sorted. Comparing it with the ordered deck finds a duplicate and a lost
    // card in one test, since one cannot occur without the other in a deck of fixed size.
    std::ranges::sort(sorted);
    failures.check(sorted == orderedDeck(), "the deck is not a permutation of 0..51");
    const int position = state.DeckPosition;
    failures.check(position % 2 == 0 && position >= 0 && position <= kLastTurnPosition,
                   "DeckPosition " + std::to_string(position) + " is not even within 0..50");
    // The bad position has been reported by now; returning keeps it from being used as an index
    // into Deck. An odd position within the range goes on to the count.
    if (position < 0 || position > kLastTurnPosition) {
        return;
    }
    RankCounts counted{};
    // The card at the position itself is counted: position 0 gives one card, position 4 gives
    // five.
    for (int i = 0; i <= position; ++i) {
        ++counted[rankOf(state.Deck[i])];
    }
    failures.check(counted == state.CaseCounts,
                   "the case counts are not the ranks of Deck[0..DeckPosition]");
}

void checkSeats(Failures& failures, const BoardControls& controls, const TableSnapshot& now,
                const BoardModel& model) {
    const SpotDisplay& spots = *controls.spots;
    int seated = 0;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const std::string who = "seat " + std::to_string(seat);
        const bool occupied = now.settings.seatOccupied[seat];
        seated += occupied ? 1 : 0;
        failures.check(spots.stackImage(seat)->isHidden() == !occupied &&
                           spots.stackLabel(seat)->isHidden() == !occupied,
                       [&] { return who + " stack shown unlike its seating"; });
        const std::string text = spots.stackLabel(seat)->text().toStdString();
        // The label is held against two sources, the snapshot's own string and a text rebuilt here
        // from the checks. If screen and engine agree on a stale string, the second comparison
        // still fails.
        const std::string wanted = checksText(now.purses[seat].Checks, model.labelShowsFull[seat]);
        failures.check(text == now.checksLabels[seat], [&] {
            return who + " stack label \"" + text + "\" is not the engine's \"" +
                   now.checksLabels[seat] + "\"";
        });
        failures.check(text == wanted, [&] {
            return who + " stack label \"" + text + "\", expected \"" + wanted + "\"";
        });
    }
    const Seat current = now.state.CurrentSeat;
    // The range test comes first so that a bad seat number never indexes seatOccupied.
    failures.check(current < kSeatCount && now.settings.seatOccupied[current],
                   "the current seat " + std::to_string(current) + " is not seated");
    const QWidget* ring = spots.ring();
    // One seated player needs no ring; it must appear from the second player on.
    failures.check(ring->isHidden() == (seated < 2), "the ring shown unlike the seating");
    if (!ring->isHidden() && current < kSeatCount) {
        // The ring starts four pixels left of the stack image: a stack at x 100 wants the ring at
        // x 96.
        failures.check(ring->x() == spots.stackImage(current)->x() - 4,
                       "the ring is not round the current stack");
    }
}

// RedrawSpot's rule: the current seat's present bet, else the highest seat with one, else empty.
int shownSeat(const TableSnapshot& now, SpotIndex spot) {
    const Seat current = now.state.CurrentSeat;
    if (now.ledger.Bets[current][spot] > 0) {
        return current;
    }
    // Counting down lets the highest seat win: if the current seat 1 has nothing here and seats 2
    // and 4 do, the answer is 4. Entries of zero or below do not count as bets.
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        if (now.ledger.Bets[seat][spot] > 0) {
            return seat;
        }
    }
    return -1;
}

void checkSpots(Failures& failures, const BoardControls& controls, const TableSnapshot& now,
                SpotIcons& icons) {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const auto where = [spot] { return "spot " + std::to_string(spot); };
        const QLabel& amount = *controls.spots->amount(spot);
        const std::string icon = icons.nameOf(*controls.spots->coin(spot));
        const int seat = shownSeat(now, spot);
        if (seat < 0) {
            failures.check(amount.isHidden(),
                           [&] { return where() + " empty but its amount is shown"; });
            failures.check(icon == "NULL", [&] { return where() + " empty but shows " + icon; });
            continue;
        }
        // Icon, amount and colour all follow the seat that is shown, which need not be the current
        // seat.
        const bool coppered = now.ledger.Coppered[seat][spot];
        const std::string wantedIcon = (coppered ? "COPPER" : "CHECK") + std::to_string(seat);
        failures.check(icon == wantedIcon,
                       [&] { return where() + " shows " + icon + ", expected " + wantedIcon; });
        failures.check(!amount.isHidden(), [&] { return where() + " has a bet but no amount"; });
        // Only the last three digits are shown, without padding: 250 reads 250, 1250 also reads
        // 250, and 2005 reads 5.
        const QString wantedText = QString::number(now.ledger.Bets[seat][spot] % 1000);
        failures.check(amount.text() == wantedText, [&] {
            return where() + " amount \"" + amount.text().toStdString() + "\", expected \"" +
                   wantedText.toStdString() + "\"";
        });
        const QColor colour = amount.palette().color(QPalette::WindowText);
        failures.check(colour == (coppered ? QColor(Qt::white) : QColor(Qt::black)),
                       [&] { return where() + " amount colour " + colour.name().toStdString(); });
    }
}

// The place/pull controls follow PlacingMode, whatever copper mode and the cursor are.
void checkModeControls(Failures& failures, const BoardControls& controls, const TableSnapshot& now,
                       const BoardModel& seen) {
    const bool placing = now.state.PlacingMode;
    failures.check(!controls.buttonPlace->isHidden() == placing,
                   "ButtonPlace shown unlike the mode");
    failures.check(controls.buttonPull->isHidden() == placing, "ButtonPull shown unlike the mode");
    failures.check(controls.labelPull->text() ==
                       (placing ? QStringLiteral("&Place") : QStringLiteral("&Pull")),
                   "LabelPull reads " + controls.labelPull->text().toStdString());
    // The label names the mode in force while the menu item offers the other one, so in placing
    // mode they read Place and Pull Bets.
    failures.check(controls.itemPullBets->text() ==
                       (placing ? QStringLiteral("&Pull Bets") : QStringLiteral("&Place Bets")),
                   "ItemPullBets reads " + controls.itemPullBets->text().toStdString());
    // The model keeps one flag, pullItemsEnabled, for both items, which works only while they are
    // enabled and disabled together.
    failures.check(controls.itemPullBets->isEnabled() == controls.itemPullAll->isEnabled(),
                   "ItemPullBets and ItemPullAll differ");
    failures.check(isReachable(seen.mode), "unreachable betting mode " + describe(seen.mode));
}

void CheckLabels(Failures& failures, const BoardControls& controls, const TableSnapshot& now) {
    const bool labels = now.settings.labels;
    // At position 0 only the soda has been dealt, so there is no banker's card to label and the
    // player's label is renamed.
    const bool soda = now.state.DeckPosition == 0;
    for (const QLabel* label :
         {controls.labelPull, controls.labelCopper, controls.labelTurn, controls.labelPlayer}) {
        failures.check(label->isHidden() == !labels,
                       label->objectName().toStdString() + " shown unlike the labels option");
    }
    failures.check(controls.labelBanker->isHidden() == !(labels && !soda),
                   "LabelBanker shown unlike the labels option and the deal");
    failures.check(
        controls.labelPlayer->text() == (soda ? QStringLiteral("Soda") : QStringLiteral("Player")),
        "LabelPlayer reads " + controls.labelPlayer->text().toStdString());
    failures.check(controls.board->tooltips().enabled() == now.settings.hints,
                   "the tool-tip switch differs from the hints option");
}

}  // namespace

SpotIcons::SpotIcons() {
    // References go through the same conversion as the pictures later compared with them;
    // otherwise the image comparison could fail on format or rounding alone.
    references_.emplace_back("NULL", comparable(ImageLibrary::image(QStringLiteral("null"))));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const char* stem : {"CHECK", "COPPER"}) {
            const std::string name = stem + std::to_string(seat);
            references_.emplace_back(name,
                                     comparable(ImageLibrary::image(QString::fromStdString(name))));
        }
    }
}

std::string SpotIcons::nameOf(const QLabel& coin) {
    const QPixmap picture = coin.pixmap();
    // Copies of a pixmap share its cache key and a changed pixmap gets a new one, so a hit names
    // the picture without reading its pixels.
    const auto found = known_.constFind(picture.cacheKey());
    if (found != known_.constEnd()) {
        return *found;
    }
    const QImage image = comparable(picture.toImage());
    std::string name = "unknown";
    for (const auto& [referenceName, reference] : references_) {
        if (image == reference) {
            name = referenceName;
            break;
        }
    }
    // A picture that matched nothing is stored too, so an unknown icon is not compared again with
    // each reference on every later event.
    known_.insert(picture.cacheKey(), name);
    return name;
}

std::vector<std::string> invariantFailures(const BoardControls& controls, const TableSnapshot& now,
                                           const BoardModel& model, SpotIcons& icons) {
    Failures failures;
    checkDeal(failures, now.state);
    checkSeats(failures, controls, now, model);
    checkSpots(failures, controls, now, icons);
    checkModeControls(failures, controls, now, model);
    CheckLabels(failures, controls, now);
    return failures.take();
}

}  // namespace dd::soak
