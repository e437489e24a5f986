// SPDX-License-Identifier: MIT
// Cards and ranks by name in the player's language, for screen readers.

#include "card_names.h"

#include "turn_call.h"

#include <QCoreApplication>

namespace dd {

// The log's rank and suit names: a screen reader says the same word the log writes.
QString localRankName(Rank rank) {
    return QString::fromStdString(rankName(rank));
}

QString localCardName(Card card) {
    //: A card: %1 its rank, %2 its suit.
    return QCoreApplication::translate("CardNames", "%1 of %2")
        .arg(localRankName(rankOf(card)), QString::fromStdString(suitName(card)));
}

}  // namespace dd
