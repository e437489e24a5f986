// SPDX-License-Identifier: MIT
// The dealing box with the player's card, the banker's card and their labels.
#pragma once

#include "card_faces.h"
#include "types.h"

#include <QObject>
#include <QPixmap>

#include <array>
#include <memory>

class QLabel;
class QWidget;

namespace dd {

class CardDisplay : public QObject {
    Q_OBJECT
public:
    // boxIcons in the order BOXNE, BOXNW, BOXSE, BOXSW.
    CardDisplay(QWidget* canvas, std::shared_ptr<const CardFaces> cardFaces,
                const std::array<QPixmap, 4>& boxIcons, QObject* parent = nullptr);

    void ShowSodaCard(Card soda);
    // labels: the `labels` setting, which decides whether the banker's label reappears.
    void ShowTurnCards(Card player, Card banker, bool labels);
    // The labels' visibility after the options are confirmed.
    void applyLabelsSetting(bool labels);

    QLabel* imagePlayer() const { return imagePlayer_; }
    QLabel* imageBanker() const { return imageBanker_; }
    QLabel* labelPlayer() const { return labelPlayer_; }
    QLabel* labelBanker() const { return labelBanker_; }
    // BOXNE, BOXNW, BOXSE, BOXSW, bottom to top.

private:
    void buildBox(QWidget* canvas, const std::array<QPixmap, 4>& boxIcons);

    std::shared_ptr<const CardFaces> cardFaces_;
    QLabel* imageBanker_;
    QLabel* imagePlayer_;
    QLabel* labelBanker_;
    QLabel* labelPlayer_;
};

}  // namespace dd
