// SPDX-License-Identifier: MIT
// The odds window's figures as text.

#include "odds_texts.h"

#include <QCoreApplication>

#include <cmath>

namespace dd {
namespace {

// Writes fractions as text, either exactly or as decimals in the player's locale, and keeps each
// text in a hash keyed by numerator and denominator. The chance, amount and signed amount have a
// hash each, since 1/2 reads "50.0%", "0.50" or "+0.50" depending on which is asked for. In exact
// mode all three pass to fraction(), so cells and tool-tips share its texts.
constexpr int kPercent = 100;

std::pair<std::int64_t, std::int64_t> keyOf(const Fraction& fraction) {
    return {fraction.numerator, fraction.denominator};
}

}  // namespace

QString fractionText(const Fraction& fraction) {
    if (fraction.denominator == 1) {
        return QString::number(fraction.numerator);
    }
    return QString::number(fraction.numerator) + QLatin1Char('/') +
           QString::number(fraction.denominator);
}

OddsTexts::OddsTexts(bool exact)
    : exact_(exact), percent_(QCoreApplication::translate("dd::OddsWindow", "%1%")) {
    // Written as the player's locale writes numbers: a decimal comma in German, Spanish and
    // French.
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString OddsTexts::decimal(double value, int decimals) const {
    return locale_.toString(value, 'f', decimals);
}

QString OddsTexts::chance(const Fraction& chance) {
    if (exact_) {
        return fraction(chance);
    }
    QString& text = chances_[keyOf(chance)];
    // The hash's operator[] inserts a null string for a new key, so null means not written yet.
    if (text.isNull()) {
        text = percent_.arg(decimal(kPercent * toDouble(chance), 1));
    }
    return text;
}

QString OddsTexts::amount(const Fraction& amount) {
    if (exact_) {
        return fraction(amount);
    }
    QString& text = amounts_[keyOf(amount)];
    if (text.isNull()) {
        text = decimal(toDouble(amount), 2);
    }
    return text;
}

QString OddsTexts::signedAmount(const Fraction& amount) {
    if (exact_) {
        return fraction(amount);
    }
    QString& text = signedAmounts_[keyOf(amount)];
    if (text.isNull()) {
        const double value = toDouble(amount);
        // The sign is taken before rounding, so -0.001 is written "-0.00", while a positive zero
        // gets a plus.
        const QString sign = std::signbit(value) ? locale_.negativeSign() : locale_.positiveSign();
        text = sign + decimal(std::abs(value), 2);
    }
    return text;
}

QString OddsTexts::fraction(const Fraction& fraction) {
    QString& text = fractions_[keyOf(fraction)];
    if (text.isNull()) {
        text = fractionText(fraction);
    }
    return text;
}

}  // namespace dd
