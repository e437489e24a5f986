// SPDX-License-Identifier: MIT
// Cards and ranks by name in the player's language, for screen readers.
#pragma once

#include "types.h"

#include <QString>

namespace dd {

QString LocalRankName(Rank rank);  // "Ace", "Deuce", "Trey", "Four", ..., "King"
QString LocalCardName(Card card);  // "Jack of Clubs"

}  // namespace dd
