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

constexpr int kLastTurnPosition = 50;

// A pixmap keeps its pixels premultiplied, which is lossy for half-transparent ones: compare
// both sides in that form so the same picture always compares equal.
QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A failure's text is made only when the check fails: the spot loop runs for every event.
class Failures {
public:
    template <typename text>
    void Check(bool holds, const text& what) {
        if (holds) {
            return;
        }
        if constexpr (std::is_invocable_v<text>) {
            list_.push_back(what());
        } else {
            list_.push_back(what);
        }
    }
    std::vector<std::string> Take() { return std::move(list_); }

private:
    std::vector<std::string> list_;
};

void CheckDeal(Failures& failures, const TableState& state) {
    std::array<Card, kCardCount> sorted = state.Deck;
    std::ranges::sort(sorted);
    failures.Check(sorted == orderedDeck(), "the deck is not a permutation of 0..51");
    const int position = state.DeckPosition;
    failures.Check(position % 2 == 0 && position >= 0 && position <= kLastTurnPosition,
                   "DeckPosition " + std::to_string(position) + " is not even within 0..50");
    if (position < 0 || position > kLastTurnPosition) {
        return;
    }
    RankCounts counted{};
    for (int i = 0; i <= position; ++i) {
        ++counted[rankOf(state.Deck[i])];
    }
    failures.Check(counted == state.CaseCounts,
                   "the case counts are not the ranks of Deck[0..DeckPosition]");
}

void CheckSeats(Failures& failures, const BoardControls& controls, const TableSnapshot& now,
                const BoardModel& model) {
    const SpotDisplay& spots = *controls.spots;
    int seated = 0;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const std::string who = "seat " + std::to_string(seat);
        const bool occupied = now.settings.seatOccupied[seat];
        seated += occupied ? 1 : 0;
        failures.Check(spots.stackImage(seat)->isHidden() == !occupied &&
                           spots.stackLabel(seat)->isHidden() == !occupied,
                       [&] { return who + " stack shown unlike its seating"; });
        const std::string text = spots.stackLabel(seat)->text().toStdString();
        const std::string wanted = ChecksText(now.purses[seat].Checks, model.labelShowsFull[seat]);
        failures.Check(text == now.checksLabels[seat], [&] {
            return who + " stack label \"" + text + "\" is not the engine's \"" +
                   now.checksLabels[seat] + "\"";
        });
        failures.Check(text == wanted, [&] {
            return who + " stack label \"" + text + "\", expected \"" + wanted + "\"";
        });
    }
    const Seat current = now.state.CurrentSeat;
    failures.Check(current < kSeatCount && now.settings.seatOccupied[current],
                   "the current seat " + std::to_string(current) + " is not seated");
    const QWidget* ring = spots.ring();
    failures.Check(ring->isHidden() == (seated < 2), "the ring shown unlike the seating");
    if (!ring->isHidden() && current < kSeatCount) {
        failures.Check(ring->x() == spots.stackImage(current)->x() - 4,
                       "the ring is not round the current stack");
    }
}

// RedrawSpot's rule: the current seat's present bet, else the highest seat with one, else empty.
int ShownSeat(const TableSnapshot& now, SpotIndex spot) {
    const Seat current = now.state.CurrentSeat;
    if (now.ledger.Bets[current][spot] > 0) {
        return current;
    }
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        if (now.ledger.Bets[seat][spot] > 0) {
            return seat;
        }
    }
    return -1;
}

void CheckSpots(Failures& failures, const BoardControls& controls, const TableSnapshot& now,
                SpotIcons& icons) {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        const auto where = [spot] { return "spot " + std::to_string(spot); };
        const QLabel& amount = *controls.spots->amount(spot);
        const std::string icon = icons.NameOf(*controls.spots->coin(spot));
        const int seat = ShownSeat(now, spot);
        if (seat < 0) {
            failures.Check(amount.isHidden(),
                           [&] { return where() + " empty but its amount is shown"; });
            failures.Check(icon == "NULL", [&] { return where() + " empty but shows " + icon; });
            continue;
        }
        const bool coppered = now.ledger.Coppered[seat][spot];
        const std::string wantedIcon = (coppered ? "COPPER" : "CHECK") + std::to_string(seat);
        failures.Check(icon == wantedIcon,
                       [&] { return where() + " shows " + icon + ", expected " + wantedIcon; });
        failures.Check(!amount.isHidden(), [&] { return where() + " has a bet but no amount"; });
        const QString wantedText = QString::number(now.ledger.Bets[seat][spot] % 1000);
        failures.Check(amount.text() == wantedText, [&] {
            return where() + " amount \"" + amount.text().toStdString() + "\", expected \"" +
                   wantedText.toStdString() + "\"";
        });
        const QColor colour = amount.palette().color(QPalette::WindowText);
        failures.Check(colour == (coppered ? QColor(Qt::white) : QColor(Qt::black)),
                       [&] { return where() + " amount colour " + colour.name().toStdString(); });
    }
}

// The place/pull controls follow PlacingMode, whatever copper mode and the cursor are.
void CheckModeControls(Failures& failures, const BoardControls& controls, const TableSnapshot& now,
                       const BoardModel& seen) {
    const bool placing = now.state.PlacingMode;
    failures.Check(!controls.buttonPlace->isHidden() == placing,
                   "ButtonPlace shown unlike the mode");
    failures.Check(controls.buttonPull->isHidden() == placing, "ButtonPull shown unlike the mode");
    failures.Check(controls.labelPull->text() ==
                       (placing ? QStringLiteral("&Place") : QStringLiteral("&Pull")),
                   "LabelPull reads " + controls.labelPull->text().toStdString());
    failures.Check(controls.itemPullBets->text() ==
                       (placing ? QStringLiteral("&Pull Bets") : QStringLiteral("&Place Bets")),
                   "ItemPullBets reads " + controls.itemPullBets->text().toStdString());
    failures.Check(controls.itemPullBets->isEnabled() == controls.itemPullAll->isEnabled(),
                   "ItemPullBets and ItemPullAll differ");
    failures.Check(IsReachable(seen.mode), "unreachable betting mode " + Describe(seen.mode));
}

void CheckLabels(Failures& failures, const BoardControls& controls, const TableSnapshot& now) {
    const bool labels = now.settings.labels;
    const bool soda = now.state.DeckPosition == 0;
    for (const QLabel* label :
         {controls.labelPull, controls.labelCopper, controls.labelTurn, controls.labelPlayer}) {
        failures.Check(label->isHidden() == !labels,
                       label->objectName().toStdString() + " shown unlike the labels option");
    }
    failures.Check(controls.labelBanker->isHidden() == !(labels && !soda),
                   "LabelBanker shown unlike the labels option and the deal");
    failures.Check(
        controls.labelPlayer->text() == (soda ? QStringLiteral("Soda") : QStringLiteral("Player")),
        "LabelPlayer reads " + controls.labelPlayer->text().toStdString());
    failures.Check(controls.board->tooltips().enabled() == now.settings.hints,
                   "the tool-tip switch differs from the hints option");
}

}  // namespace

SpotIcons::SpotIcons() {
    references_.emplace_back("NULL", Comparable(ImageLibrary::image(QStringLiteral("null"))));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const char* stem : {"CHECK", "COPPER"}) {
            const std::string name = stem + std::to_string(seat);
            references_.emplace_back(name,
                                     Comparable(ImageLibrary::image(QString::fromStdString(name))));
        }
    }
}

std::string SpotIcons::NameOf(const QLabel& coin) {
    const QPixmap picture = coin.pixmap();
    const auto found = known_.constFind(picture.cacheKey());
    if (found != known_.constEnd()) {
        return *found;
    }
    const QImage image = Comparable(picture.toImage());
    std::string name = "unknown";
    for (const auto& [referenceName, reference] : references_) {
        if (image == reference) {
            name = referenceName;
            break;
        }
    }
    known_.insert(picture.cacheKey(), name);
    return name;
}

std::vector<std::string> InvariantFailures(const BoardControls& controls, const TableSnapshot& now,
                                           const BoardModel& model, SpotIcons& icons) {
    Failures failures;
    CheckDeal(failures, now.state);
    CheckSeats(failures, controls, now, model);
    CheckSpots(failures, controls, now, icons);
    CheckModeControls(failures, controls, now, model);
    CheckLabels(failures, controls, now);
    return failures.Take();
}

}  // namespace dd::soak
