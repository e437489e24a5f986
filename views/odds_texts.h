// SPDX-License-Identifier: MIT
// How the odds window writes its figures: decimals as the player's locale writes them, or the
// exact fractions when the player asks for them.
#pragma once

#include "next_turn_odds.h"

#include <QString>

namespace dd {

// "97/663", "-1/2", "0".
QString fractionText(const Fraction& fraction);
// A chance as a percentage with one decimal ("14.6%"), or its exact fraction.
QString chanceText(const Fraction& chance, bool exact);
// An amount with two decimals ("1.55"), or its exact fraction.
QString amountText(const Fraction& amount, bool exact);
// An amount with its sign and two decimals ("+0.50", "-2.94"), or its exact fraction.
QString signedText(const Fraction& amount, bool exact);

}  // namespace dd
