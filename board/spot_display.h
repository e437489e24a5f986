// SPDX-License-Identifier: MIT
// The felt, the rank cards, the 54 spots with their amounts, the seats' stacks and the ring.
#pragma once

#include "card_faces.h"
#include "seat_pictures.h"
#include "table.h"
#include "types.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QWidget;

namespace dd {

class ClickImage;
class SeatStack;
class SpotCoin;

class SpotDisplay : public QObject {
    Q_OBJECT
public:
    struct Icons {
        std::array<QPixmap, kSeatCount> check;
        std::shared_ptr<const SeatPictures> copper;
        QPixmap empty;
    };

    // Reads the current seat and the ledger from the table on every redraw.
    SpotDisplay(QWidget* canvas, const Table& table, const Icons& icons, const CardFaces& cardFaces,
                const QPixmap& hicard, QObject* parent = nullptr);

    void ShowSeatBet(Seat seat, SpotIndex spot);
    void RedrawSpot(SpotIndex spot);
    void RedrawAllSpots();
    void HideAmountLabel(SpotIndex spot);
    void SetChecksLabel(Seat seat, const QString& text);
    // Moves the ring round the seat's stack; its visibility is setRingVisible's.
    void placeRing(Seat seat);
    void setRingVisible(bool visible);
    // Shows or hides the seat's stack image and stack label together.
    void setStackVisible(Seat seat, bool visible);

    QLabel* coin(SpotIndex spot) const;
    // The spot's amount label, made the first time the spot shows a bet or it is asked for.
    QLabel* amount(SpotIndex spot);
    QLabel* stackImage(Seat seat) const;
    QLabel* stackLabel(Seat seat) const;
    QWidget* ring() const { return ring_; }

signals:
    // A left click on a coin image or amount label.
    void spotClicked(dd::SpotIndex spot);
    // A left click on a stack image or stack label.
    void stackClicked(dd::Seat seat);

private:
    void buildFelt(QWidget* canvas);
    void buildRankCards(QWidget* canvas, const CardFaces& cardFaces, const QPixmap& hicard);
    void buildSpots(QWidget* canvas);
    void buildStacks(QWidget* canvas);
    void buildRing(QWidget* canvas);
    void describeBets(SpotIndex spot);
    void announceCurrentSeat();
    void describeStack(Seat seat);

    ClickImage& amountLabel(SpotIndex spot);

    QWidget* canvas_;
    const Table& table_;
    Icons icons_;
    std::array<SpotCoin*, kSpotCount> coins_{};
    std::array<ClickImage*, kSpotCount> amounts_{};  // null until made
    std::array<SeatStack*, kSeatCount> stackImages_{};
    std::array<ClickImage*, kSeatCount> stackLabels_{};
    QWidget* ring_ = nullptr;
    Seat announcedSeat_ = 0;  // the seat that readers were last told is current
    // What each description was last written from: a turn redraws every spot and sets every
    // stack once for each spot it settles, and most of them stay as they were.
    struct DescribedBets {
        std::array<std::int32_t, kSeatCount> bets{};
        std::array<bool, kSeatCount> coppered{};
        bool operator==(const DescribedBets&) const = default;
    };
    std::array<std::optional<DescribedBets>, kSpotCount> describedBets_{};
    std::array<std::optional<std::pair<std::int32_t, bool>>, kSeatCount> describedStacks_{};
};

}  // namespace dd
