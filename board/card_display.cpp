// SPDX-License-Identifier: MIT
// The dealing box with the player's card, the banker's card and their labels.
#include "card_display.h"

#include "board_canvas.h"
#include "board_layout.h"
#include "card_names.h"
#include "hint_text.h"
#include "label_look.h"
#include "pixel_art_label.h"

#include <QLabel>
#include <QWidget>

#include <utility>

namespace dd {

namespace {

using layout::kBoxIconSize;
using layout::kBoxParts;
using layout::kImageBanker;
using layout::kImagePlayer;
using layout::kLabelBanker;
using layout::kLabelPlayer;

// The tool-tip is cut to 29 characters by hintText, while the accessible name keeps the full text
// for screen readers.
QLabel* makeCardImage(QWidget* canvas, const char* name, const QRect& place, const QString& hint) {
    auto* image = new PixelArtLabel(canvas);
    image->setObjectName(QString::fromLatin1(name));
    placeOnBoard(*image, place);
    image->setToolTip(hintText(hint));
    image->setAccessibleName(hint);
    return image;
}

QLabel* makeCardLabel(QWidget* canvas, const char* name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, canvas);
    label->setObjectName(QString::fromLatin1(name));
    placeOnBoard(*label, place);
    styleBoardLabel(*label, Qt::white);
    return label;
}

}  // namespace

// Members are initialised in the order the class declares them, and buildBox runs last: a child
// widget made later lies in front of its siblings, so the frame ends up above the player's card.
CardDisplay::CardDisplay(QWidget* canvas, std::shared_ptr<const CardFaces> cardFaces,
                         const std::array<QPixmap, 4>& boxIcons, QObject* parent)
    : QObject(parent),
      cardFaces_(std::move(cardFaces)),
      imageBanker_(makeCardImage(canvas, "ImageBanker", kImageBanker, tr("Bankers card"))),
      imagePlayer_(makeCardImage(canvas, "ImagePlayer", kImagePlayer, tr("Players card"))),
      labelBanker_(makeCardLabel(canvas, "LabelBanker", kLabelBanker, tr("Banker"))),
      labelPlayer_(makeCardLabel(canvas, "LabelPlayer", kLabelPlayer, tr("Soda"))) {
    buildBox(canvas, boxIcons);
}

// The box frames the player's card; it lies above it but lets hovering reach the card,
// so the card's tool-tip shows through the frame.
void CardDisplay::buildBox(QWidget* canvas, const std::array<QPixmap, 4>& boxIcons) {
    // boxIcons and kBoxParts are matched by index, so both must keep one order. Together the parts
    // span x 255 to 303 and y 12 to 75, around the card at 264 to 299 and 16 to 67.
    for (std::size_t i = 0; i < kBoxParts.size(); ++i) {
        auto* part = new PixelArtLabel(canvas);
        part->setObjectName(QString::fromLatin1(kBoxParts[i].name));
        placeOnBoard(*part, QRect(kBoxParts[i].place, QSize(kBoxIconSize, kBoxIconSize)));
        part->setPixmap(boxIcons[i]);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Leaves the player's label shown or hidden as it was. The caption set here also serves as state:
// applyLabelsSetting reads it to tell a soda from a turn.
void CardDisplay::ShowSodaCard(Card soda) {
    imageBanker_->hide();
    labelBanker_->hide();
    labelPlayer_->setText(tr("Soda"));
    imagePlayer_->setPixmap(cardFaces_->face(soda));
    imagePlayer_->setAccessibleName(tr("Soda: %1").arg(localCardName(soda)));
}

void CardDisplay::ShowTurnCards(Card player, Card banker, bool labels) {
    imagePlayer_->setPixmap(cardFaces_->face(player));
    imageBanker_->setPixmap(cardFaces_->face(banker));
    imageBanker_->show();
    // False hides nothing: after a soda the banker's label is already hidden, and a changed
    // setting goes through applyLabelsSetting.
    if (labels) {
        labelBanker_->show();
    }
    labelPlayer_->setText(tr("Player"));
    imagePlayer_->setAccessibleName(tr("Player's card: %1").arg(localCardName(player)));
    imageBanker_->setAccessibleName(tr("Banker's card: %1").arg(localCardName(banker)));
}

void CardDisplay::applyLabelsSetting(bool labels) {
    labelPlayer_->setVisible(labels);
    // Compares translated text, so this word must match the caption given in the constructor and
    // in ShowSodaCard. Otherwise the banker's label would appear during the soda, when no banker's
    // card is shown.
    labelBanker_->setVisible(labels && labelPlayer_->text() != tr("Soda"));
}

}  // namespace dd
