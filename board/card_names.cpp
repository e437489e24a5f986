// SPDX-License-Identifier: MIT
// Cards and ranks by name in the player's language, for screen readers.

#include "card_names.h"

#include <QCoreApplication>

#include <array>

namespace dd {
namespace {

constexpr std::array<const char*, kRankCount> kRankNames = {
    QT_TRANSLATE_NOOP("CardNames", "Ace"),   QT_TRANSLATE_NOOP("CardNames", "Deuce"),
    QT_TRANSLATE_NOOP("CardNames", "Trey"),  QT_TRANSLATE_NOOP("CardNames", "Four"),
    QT_TRANSLATE_NOOP("CardNames", "Five"),  QT_TRANSLATE_NOOP("CardNames", "Six"),
    QT_TRANSLATE_NOOP("CardNames", "Seven"), QT_TRANSLATE_NOOP("CardNames", "Eight"),
    QT_TRANSLATE_NOOP("CardNames", "Nine"),  QT_TRANSLATE_NOOP("CardNames", "Ten"),
    QT_TRANSLATE_NOOP("CardNames", "Jack"),  QT_TRANSLATE_NOOP("CardNames", "Queen"),
    QT_TRANSLATE_NOOP("CardNames", "King"),
};

// In the order of the card numbers: spades, clubs, hearts, diamonds.
constexpr std::array<const char*, 4> kSuitNames = {
    QT_TRANSLATE_NOOP("CardNames", "Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Diamonds"),
};

}  // namespace

QString localRankName(Rank rank) {
    return QCoreApplication::translate("CardNames", kRankNames.at(rank));
}

QString localCardName(Card card) {
    //: A card: %1 its rank, %2 its suit.
    return QCoreApplication::translate("CardNames", "%1 of %2")
        .arg(localRankName(rankOf(card)),
             QCoreApplication::translate("CardNames", kSuitNames.at(card / kRankCount)));
}

}  // namespace dd
