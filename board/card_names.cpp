// SPDX-License-Identifier: MIT
// Cards and ranks by name in the player's language, for screen readers.

#include "card_names.h"

#include "turn_call.h"

#include <QCoreApplication>

#include <array>

namespace dd {
namespace {

// In the order of the card numbers: spades, clubs, hearts, diamonds.
constexpr std::array<const char*, 4> kSuitNames = {
    QT_TRANSLATE_NOOP("CardNames", "Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Diamonds"),
};

}  // namespace

// The log's rank names: a screen reader says the same word the log writes.
QString localRankName(Rank rank) {
    return QString::fromStdString(rankName(rank));
}

QString localCardName(Card card) {
    //: A card: %1 its rank, %2 its suit.
    return QCoreApplication::translate("CardNames", "%1 of %2")
        .arg(localRankName(rankOf(card)),
             QCoreApplication::translate("CardNames", kSuitNames.at(card / kRankCount)));
}

}  // namespace dd
