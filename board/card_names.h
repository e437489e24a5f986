// SPDX-License-Identifier: MIT
// Cards and ranks by name in the player's language, for screen readers.
#pragma once

#include "types.h"

#include <QString>

namespace dd {

QString localRankName(Rank rank);  // "Ace", "Deuce", "Trey", "Four", ..., "King"
QString localCardName(Card card);  // "Jack of Clubs"

}  // namespace dd
