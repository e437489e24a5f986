// SPDX-License-Identifier: MIT
// How the odds window writes its figures: decimals as the player's locale writes them, or the
// exact fractions when the player asks for them.
#pragma once

#include "next_turn_odds.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <utility>

namespace dd {

// "97/663", "-1/2", "0".
QString fractionText(const Fraction& fraction);

// The figures of one update of the window. A column repeats a few figures many times over (every
// rank with as many cards left has the same chances), so each figure is written once.
class OddsTexts {
public:
    explicit OddsTexts(bool exact);

    // A chance as a percentage with one decimal ("14.6%"), or its exact fraction.
    QString chance(const Fraction& chance);
    // An amount with two decimals ("1.55"), or its exact fraction.
    QString amount(const Fraction& amount);
    // An amount with its sign and two decimals ("+0.50", "-2.94"), or its exact fraction.
    QString signedAmount(const Fraction& amount);
    // Always the exact fraction, as the tool-tips show it.
    QString fraction(const Fraction& fraction);

private:
    using Written = QHash<std::pair<std::int64_t, std::int64_t>, QString>;
    QString decimal(double value, int decimals) const;

    bool exact_;
    QLocale locale_;
    QString percent_;
    Written chances_;
    Written amounts_;
    Written signedAmounts_;
    Written fractions_;
};

}  // namespace dd
