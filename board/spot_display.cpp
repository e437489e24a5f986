// SPDX-License-Identifier: MIT
// The felt, the rank cards, the 54 spots with their amounts, the seats' stacks and the ring.
#include "spot_display.h"

#include "betting_layout.h"
#include "board_canvas.h"
#include "board_controls.h"
#include "board_layout.h"
#include "card_names.h"
#include "hint_text.h"
#include "label_look.h"
#include "look.h"
#include "pixel_art_label.h"
#include "shape_widget.h"
#include "vga_palette.h"

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace dd {

namespace {

constexpr QColor kFeltGreen = palette::colour(palette::kGreen);
constexpr QColor kRingLime = palette::colour(palette::kLime);

QRect toRect(const geometry::Box& box) {
    return {box.left, box.top, box.width, box.height};
}

template <typename Control>
Control* placed(Control* control, const QString& name, const geometry::Box& box) {
    control->setObjectName(name);
    placeOnBoard(*control, toRect(box));
    return control;
}

QLabel* makePicture(QWidget* canvas, const QString& name, const geometry::Box& box,
                    const QPixmap& picture) {
    auto* image = placed(new PixelArtLabel(canvas), name, box);
    image->setPixmap(picture);
    // Pictures of the layout take no clicks; a click on them outside a spot does nothing.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

// QLabel repaints on every setPixmap, even of the picture it already shows; redrawing all 54
// spots after a turn then repainted the whole layout.
void showPicture(QLabel& label, const QPixmap& picture) {
    if (label.pixmap().cacheKey() != picture.cacheKey()) {
        label.setPixmap(picture);
    }
}

QString seatHint(Seat seat) {
    return hintText(
        SpotDisplay::tr("%1 Player checks").arg(QString::fromStdString(SeatColourName(seat))));
}

}  // namespace

SpotDisplay::SpotDisplay(QWidget* canvas, const Table& table, const Icons& icons,
                         const CardFaces& cardFaces, const QPixmap& hicard, QObject* parent)
    : QObject(parent), canvas_(canvas), table_(table), icons_(icons) {
    // Each new control lies above those made before it: creation order is the stacking order.
    buildFelt(canvas);
    buildRankCards(canvas, cardFaces, hicard);
    buildSpots(canvas);
    buildStacks(canvas);
    buildRing(canvas);
}

void SpotDisplay::buildFelt(QWidget* canvas) {
    auto* felt = new ShapeWidget({ShapeWidget::Kind::RoundRect, kFeltGreen, 1, kFeltGreen}, canvas);
    placed(felt, QStringLiteral("Shape1"), geometry::kFelt);
}

void SpotDisplay::buildRankCards(QWidget* canvas, const CardFaces& cardFaces,
                                 const QPixmap& hicard) {
    for (Rank rank = 0; rank < kRankCount; ++rank) {
        const auto& card = geometry::kRankCards[rank];
        const geometry::Box box{card.place.left, card.place.top, geometry::kRankCardWidth,
                                geometry::kRankCardHeight};
        QLabel* picture = makePicture(canvas, QString::fromLatin1(card.name), box,
                                      cardFaces.face(static_cast<Card>(rank)));
        picture->setAccessibleName(localRankName(rank));
    }
    makePicture(canvas, QStringLiteral("hicardImage"), geometry::kHiCard, hicard);
}

// All coin images in ascending spot order; the amount labels above every coin are made when
// first needed (see amountLabel): where coins overlap the higher spot lies on top, and an
// amount is never covered by another coin.
void SpotDisplay::buildSpots(QWidget* canvas) {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        auto* coin = placed(new SpotCoin(spot, canvas), QStringLiteral("coin%1").arg(spot),
                            geometry::coinBox(spot));
        const QString hint = hintText(SpotName(spot));
        coin->setToolTip(hint);
        coin->setAccessibleName(hint);
        coin->setPixmap(icons_.empty);
        coin->setAccessibleDescription(tr("no bets"));
        connect(coin, &ClickImage::clicked, this, [this, spot] { emit spotClicked(spot); });
        coins_[spot] = coin;
    }
}

// The first paint shows no bet, so no amount: each label is made when its spot first shows one,
// in the stacking place it would have had among them all, above every coin and under the
// stacks and everything else built after the spots.
ClickImage& SpotDisplay::amountLabel(SpotIndex spot) {
    if (amounts_[spot] != nullptr) {
        return *amounts_[spot];
    }
    auto* amount = new ClickImage(canvas_);
    amount->hide();
    amount->setObjectName(QStringLiteral("amount%1").arg(spot));
    styleBoardLabel(*amount, Qt::black);
    placeOnBoard(*amount, toRect(geometry::amountBox(spot)));
    zoomNewFont(*amount);
    amount->setToolTip(coins_[spot]->toolTip());
    connect(amount, &ClickImage::clicked, this, [this, spot] { emit spotClicked(spot); });
    const auto above = std::find_if(amounts_.begin() + spot + 1, amounts_.end(),
                                    [](const ClickImage* made) { return made != nullptr; });
    amount->stackUnder(above != amounts_.end() ? static_cast<QWidget*>(*above) : stackImages_[0]);
    amounts_[spot] = amount;
    return *amount;
}

// Only seat 0's stack image shows its hint as a tool-tip; the others keep it readable as
// their description. Every stack label, over the middle of its image, shows it.
void SpotDisplay::buildStacks(QWidget* canvas) {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const QString hint = seatHint(seat);
        auto* image =
            placed(new SeatStack(seat, table_, canvas), QStringLiteral("ImageCheck%1").arg(seat),
                   geometry::stackImageBox(seat));
        image->setPixmap(icons_.check[seat]);
        image->setAccessibleName(hint);
        if (seat == 0) {
            image->setToolTip(hint);
        }
        auto* label = placed(new ClickImage(canvas), QStringLiteral("LabelCheck%1").arg(seat),
                             geometry::stackLabelBox(seat));
        styleBoardLabel(*label, Qt::black);
        label->setToolTip(hint);
        for (ClickImage* control : {static_cast<ClickImage*>(image), label}) {
            connect(control, &ClickImage::clicked, this, [this, seat] { emit stackClicked(seat); });
        }
        stackImages_[seat] = image;
        stackLabels_[seat] = label;
    }
}

// The ring starts hidden; it lets clicks through to the stack it surrounds.
void SpotDisplay::buildRing(QWidget* canvas) {
    ring_ = new ShapeWidget(
        {ShapeWidget::Kind::Ellipse, kRingLime, geometry::kRingPenWidth, std::nullopt}, canvas);
    placed(ring_, QStringLiteral("Shapehilite"), geometry::ringBox(0));
    ring_->hide();
}

void SpotDisplay::ShowSeatBet(Seat seat, SpotIndex spot) {
    const bool coppered = table_.ledger().Coppered[seat][spot];
    showPicture(*coins_[spot], coppered ? icons_.copper->of(seat) : icons_.check[seat]);
    ClickImage& amount = amountLabel(spot);
    setTextColour(amount, coppered ? Qt::white : Qt::black);
    amount.show();
    amount.setText(QString::number(table_.ledger().Bets[seat][spot] % kLabelModulus));
    describeBets(spot);
}

void SpotDisplay::RedrawSpot(SpotIndex spot) {
    const auto& bets = table_.ledger().Bets;
    const Seat current = table_.state().CurrentSeat;
    if (current < kSeatCount && bets[current][spot] > 0) {
        ShowSeatBet(current, spot);
        return;
    }
    // Without a bet of the current seat the spot shows the highest seat's bet.
    for (Seat seat = kSeatCount; seat-- > 0;) {
        if (bets[seat][spot] > 0) {
            ShowSeatBet(seat, spot);
            return;
        }
    }
    showPicture(*coins_[spot], icons_.empty);
    HideAmountLabel(spot);
    describeBets(spot);
}

void SpotDisplay::RedrawAllSpots() {
    for (SpotIndex spot = 0; spot < kSpotCount; ++spot) {
        RedrawSpot(spot);
    }
    announceCurrentSeat();
}

// "Tin 4, coppered; Brass 2": every seat's present bet in full, where the spot shows only one.
void SpotDisplay::describeBets(SpotIndex spot) {
    DescribedBets shown;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        shown.bets[seat] = table_.ledger().Bets[seat][spot];
        shown.coppered[seat] = table_.ledger().Coppered[seat][spot];
    }
    if (describedBets_[spot] == shown) {
        return;
    }
    describedBets_[spot] = shown;
    QStringList bets;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const std::int32_t bet = table_.ledger().Bets[seat][spot];
        if (bet > 0) {
            const QString name = QString::fromStdString(SeatColourName(seat));
            bets << (table_.ledger().Coppered[seat][spot] ? tr("%1 %2, coppered") : tr("%1 %2"))
                        .arg(name)
                        .arg(bet);
        }
    }
    const QString description = bets.isEmpty() ? tr("no bets") : bets.join(QStringLiteral("; "));
    if (coins_[spot]->accessibleDescription() != description) {
        coins_[spot]->setAccessibleDescription(description);
    }
}

// Readers learn which stack is selected when the current seat changes; every change of seat
// redraws all spots.
void SpotDisplay::announceCurrentSeat() {
    const Seat current = table_.state().CurrentSeat;
    if (current == announcedSeat_) {
        return;
    }
    QAccessible::State selected;
    selected.selected = true;
    const Seat previous = announcedSeat_;
    announcedSeat_ = current;
    for (const Seat seat : {previous, current}) {
        if (seat < kSeatCount) {
            describeStack(seat);
            QAccessibleStateChangeEvent event(stackImages_[seat], selected);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// "98 checks, current": what a reader says of a stack beside its name. A turn sets every seated
// stack; readers hear only of a purse that changed.
void SpotDisplay::describeStack(Seat seat) {
    const std::pair<std::int32_t, bool> shown{table_.purses()[seat].Checks, seat == announcedSeat_};
    if (describedStacks_[seat] == shown) {
        return;
    }
    describedStacks_[seat] = shown;
    const QString checks = tr("%n checks", nullptr, table_.purses()[seat].Checks);
    const QString description = seat == announcedSeat_ ? tr("%1, current").arg(checks) : checks;
    if (stackImages_[seat]->accessibleDescription() != description) {
        stackImages_[seat]->setAccessibleDescription(description);
    }
}

void SpotDisplay::HideAmountLabel(SpotIndex spot) {
    if (amounts_[spot] != nullptr) {
        amounts_[spot]->hide();
    }
}

void SpotDisplay::SetChecksLabel(Seat seat, const QString& text) {
    stackLabels_[seat]->setText(text);
    describeStack(seat);
}

void SpotDisplay::placeRing(Seat seat) {
    placeOnBoard(*ring_, toRect(geometry::ringBox(seat)));
}

void SpotDisplay::setRingVisible(bool visible) {
    ring_->setVisible(visible);
}

void SpotDisplay::setStackVisible(Seat seat, bool visible) {
    stackImages_[seat]->setVisible(visible);
    stackLabels_[seat]->setVisible(visible);
}

QLabel* SpotDisplay::coin(SpotIndex spot) const {
    return coins_[spot];
}
QLabel* SpotDisplay::amount(SpotIndex spot) {
    return &amountLabel(spot);
}
QLabel* SpotDisplay::stackImage(Seat seat) const {
    return stackImages_[seat];
}
QLabel* SpotDisplay::stackLabel(Seat seat) const {
    return stackLabels_[seat];
}

}  // namespace dd
